/*
 * Passes the static physics calls on to the run's PhysicsWorld. Ray calls sync that world before
 * handing a RayQuery to Bullet. Setters only record the change: gravity is read at the next Step,
 * a layer change is applied at the next structure sync.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayQuery.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Get().SetGravity(gravity); }

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                      QueryTriggers triggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Without this, colliders added, changed or moved by hand since the last step would be missed
    // or hit at their old place.
    world.Sync();
    return RayQuery{origin, direction, maxDistance, layerMask, triggers}.Nearest(world.collisionWorld(), hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    RaycastHit ignored;
    // The RaycastHit in fourth place selects the overload above, so this does not call itself.
    return Raycast(origin, direction, maxDistance, ignored, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggers triggers) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    return RayQuery{origin, direction, maxDistance, layerMask, triggers}.Run(world.collisionWorld());
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Get().SetLayersIgnored(a, b, ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().layers().Ignored(a, b); }

}  // namespace engine
