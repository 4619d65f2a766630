/*
 * Keeps a collider's Bullet shape and, when it stands alone, the collision object that carries it
 * in the world. The shape has to be built before the object is added, since the object only
 * borrows it. From then on the pose follows the transform by way of its change clock.
 */
#include "platform/physics/ColliderEntry.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BodyEntry.h"
#include "platform/physics/BulletConvert.h"

namespace engine {

ColliderEntry::ColliderEntry(Collider& collider) : collider(collider), transform_(collider.transform()) {}

ColliderEntry::~ColliderEntry() = default;

int ColliderEntry::layer() const { return collider.gameObject().layer(); }

btTransform ColliderEntry::WorldTransform() const {
    return ToBullet(transform_.TransformPoint(collider.center()), transform_.rotation());
}

// The old shape is freed by the assignment, so no Bullet object may go on using it afterwards.
void ColliderEntry::RebuildShape() {
    shape_ = collider.CreateShape();
    shape_->setUserPointer(this);
}

void ColliderEntry::AddStandalone(btCollisionWorld& world) {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    object_->setWorldTransform(WorldTransform());
    object_->setFriction(kSurfaceFriction);
    // Without contact response a trigger still gets contact points, which is how its overlaps are
    // noticed, but it pushes nothing.
    if (collider.isTrigger())
        object_->setCollisionFlags(object_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object_->setUserPointer(this);
    world.addCollisionObject(object_.get());
    posedAt_ = Transform::ChangeClock();
}

void ColliderEntry::RemoveStandalone(btCollisionWorld& world) {
    if (!object_) return;
    world.removeCollisionObject(object_.get());
    object_.reset();
}

// Taking the object out drops the pairs Bullet holds for it, and adding it again puts them to the
// pair filter afresh.
void ColliderEntry::Readd(btCollisionWorld& world) {
    if (!object_) return;
    world.removeCollisionObject(object_.get());
    world.addCollisionObject(object_.get());
}

void ColliderEntry::SyncPose(btCollisionWorld& world, bool bounds) {
    if (!object_ || !transform_.ChangedSince(posedAt_)) return;
    object_->setWorldTransform(WorldTransform());
    if (bounds) world.updateSingleAabb(object_.get());
    posedAt_ = Transform::ChangeClock();
}

ColliderEntry* ColliderEntry::Of(const btCollisionObject& object, int part) {
    // A body's user pointer leads to a BodyEntry and a standalone object's to a ColliderEntry, so
    // the kind must be settled before the cast.
    if (const btRigidBody* rb = btRigidBody::upcast(&object)) {
        const auto* body = static_cast<const BodyEntry*>(rb->getUserPointer());
        return body ? body->PartAt(part) : nullptr;
    }
    return static_cast<ColliderEntry*>(object.getUserPointer());
}

ColliderEntry* ColliderEntry::OfStandalone(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) ? nullptr : static_cast<ColliderEntry*>(object.getUserPointer());
}

}  // namespace engine
