#pragma once
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"

namespace engine {

// Blends every channel from a to b; t is clamped to 0..1.
inline Color LerpColor(Color a, Color b, float t) {
    return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}

}  // namespace engine
