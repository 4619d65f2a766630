#pragma once
#include "platform/math/Vector3.h"

namespace engine {

// One point where two colliders touch, seen from the object receiving the message.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;           // unit, pointing away from the other collider towards this one
    float separation = 0.0f;  // negative while they overlap
};

}  // namespace engine
