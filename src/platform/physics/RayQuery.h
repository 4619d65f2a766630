#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

class btCollisionWorld;

namespace engine {

// One ray through the Bullet world.
struct RayQuery {
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int layerMask;
    QueryTriggers triggers;

    // Every collider the ray meets, nearest first, leaving out those it starts inside.
    std::vector<RaycastHit> Run(btCollisionWorld& world) const;
};

}  // namespace engine
