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

    // How far Bullet follows the ray: maxDistance, or just past everything in the world when that
    // is nearer (so an endless ray ends there); 0 when there is no ray to follow.
    float Length(const btCollisionWorld& world) const;
    // Every collider the ray meets, nearest first, leaving out those it starts inside.
    std::vector<RaycastHit> Run(btCollisionWorld& world) const;
    // The first of those, or false when there is none (`hit` is then left alone).
    bool Nearest(btCollisionWorld& world, RaycastHit& hit) const;
};

}  // namespace engine
