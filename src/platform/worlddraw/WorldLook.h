#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {

// The light and colours of the drawn world: a pale sky, one high sun over the right shoulder of a
// camera that looks along +z, an ambient term that keeps the shaded sides readable, and a haze
// toward the far plane that lets the sea fade into the sky instead of ending at an edge.
struct WorldLook {
    Color sky{0.56f, 0.76f, 0.93f, 1};
    Vector3 towardSun = Vector3{0.35f, 0.85f, -0.4f}.Normalized();
    Color sunlight{0.6f, 0.58f, 0.52f, 1};
    Color ambient{0.48f, 0.52f, 0.58f, 1};
    float hazeFrom = 0.35f;  // the haze starts at this share of the far plane's distance
    // What a model that has no mesh is drawn as (its colliders' boxes).
    Color missingModel{0.85f, 0.35f, 0.75f, 1};
};

}  // namespace engine
