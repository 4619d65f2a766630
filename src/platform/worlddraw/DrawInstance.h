#pragma once
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

// One drawn copy of a mesh, as the vertex shader reads it from the instance buffer: the object's
// world pose and scale, its texture offset and its tint. 64 bytes, four vec4 attributes.
struct DrawInstance {
    Vector3 position;
    float uvOffsetX = 0;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    float uvOffsetY = 0;
    Color tint = Color::White();
};
static_assert(sizeof(DrawInstance) == 16 * sizeof(float), "the instance attributes are four vec4");

}  // namespace engine
