/*
 * Decides in two stages which pairs Bullet goes on to test. The broadphase check sorts pairs out
 * by body and, between two standalone colliders, by layer. A body's colliders can lie on different
 * layers, so a pair with a body in it is let through and judged child by child in the part check.
 * That check reads the layers of the filter installed last.
 */
#include "platform/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "platform/physics/BodyEntry.h"
#include "platform/physics/ColliderEntry.h"

namespace engine {

namespace {
// Bullet's part hooks are plain functions, so the filter they consult is kept here.
const LayerMatrix* installedLayers = nullptr;

bool LayersMeet(const LayerMatrix& layers, const ColliderEntry& a, const ColliderEntry& b) {
    return !layers.Ignored(a.layer(), b.layer());
}
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto& objectA = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& objectB = *static_cast<const btCollisionObject*>(b->m_clientObject);
    const BodyEntry* bodyA = BodyEntry::Of(objectA);
    const BodyEntry* bodyB = BodyEntry::Of(objectB);
    // A trigger riding along counts as its body's, so it does not meet that body's own colliders.
    if (bodyA == bodyB) return false;  // both static, or both parts of one body
    const ColliderEntry* colliderA = ColliderEntry::OfStandalone(objectA);
    const ColliderEntry* colliderB = ColliderEntry::OfStandalone(objectB);
    return !colliderA || !colliderB || LayersMeet(layers_, *colliderA, *colliderB);
}

bool PairFilter::PartsMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* colliderA = static_cast<const ColliderEntry*>(a->getUserPointer());
    const auto* colliderB = static_cast<const ColliderEntry*>(b->getUserPointer());
    return !installedLayers || !colliderA || !colliderB ||
           LayersMeet(*installedLayers, *colliderA, *colliderB);
}

// The hooks are global, so installing another filter takes them over from this one.
void PairFilter::Install() const {
    installedLayers = &layers_;
    gCompoundChildShapePairCallback = &PartsMayTouch;
    gCompoundCompoundChildShapePairCallback = &PartsMayTouch;
}

void PairFilter::Uninstall() const {
    // A filter that has been replaced must leave the hooks alone, or it would switch off its
    // successor's.
    if (installedLayers != &layers_) return;
    installedLayers = nullptr;
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
}

}  // namespace engine
