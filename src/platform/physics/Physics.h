#pragma once
#include <limits>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

// Queries and settings of the run's physics world.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // (0, -9.81, 0) unless set.
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);

    // The nearest collider along the ray within maxDistance whose layer is in layerMask, leaving
    // out any collider the ray starts inside. Triggers are hit too unless told to ignore them.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                        int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Every such collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = kInfinity, int layerMask = kAllLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);

    // Colliders on layers a and b pass through each other (and raise no messages) while ignored.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace engine
