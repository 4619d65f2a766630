#pragma once
#include "platform/math/Vector3.h"

namespace engine {

// Homogeneous coordinates for matrix work (clip space: w carries the view depth).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    constexpr Vector3 Xyz() const { return {x, y, z}; }
};

}  // namespace engine
