#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

#include "platform/physics/Collider.h"

namespace engine {

class BodyEntry;
class Transform;

// Friction of every surface; Bullet multiplies the two, so a pair meets with 0.6.
inline constexpr btScalar kSurfaceFriction = 0.7745967f;

// The Bullet side of one enabled collider: its shape, and its own collision object when it stands
// alone (static, or a trigger riding along with its body) rather than being part of a body's
// compound. Bullet objects and shapes point back here through their user pointers.
class ColliderEntry {
public:
    explicit ColliderEntry(Collider& collider);
    ~ColliderEntry();
    ColliderEntry(const ColliderEntry&) = delete;
    ColliderEntry& operator=(const ColliderEntry&) = delete;

    Collider& collider;
    bool dirty = true;          // the shape waits to be built again
    BodyEntry* body = nullptr;  // the body it moves with, as part of it or riding along

    int layer() const;
    float Volume() const { return collider.Volume(); }
    btCollisionShape* shape() const { return shape_.get(); }
    // The collider's frame in the world: its scaled centre and its object's rotation.
    btTransform WorldTransform() const;

    void RebuildShape();
    bool standalone() const { return object_ != nullptr; }
    void AddStandalone(btCollisionWorld& world);
    void RemoveStandalone(btCollisionWorld& world);
    void Readd(btCollisionWorld& world);
    // Puts its own object where the collider now is, when its transform changed since; with
    // `bounds`, Bullet's bounds of the object follow at once, for the queries.
    void SyncPose(btCollisionWorld& world, bool bounds);

    // The collider behind a Bullet object (and compound part), or null.
    static ColliderEntry* Of(const btCollisionObject& object, int part);
    // The collider of a standalone object; null for a body.
    static ColliderEntry* OfStandalone(const btCollisionObject& object);

private:
    std::unique_ptr<btCollisionShape> shape_;
    const Transform& transform_;
    std::unique_ptr<btCollisionObject> object_;
    std::uint64_t posedAt_ = 0;  // the Transform clock when the object last took its pose
};

}  // namespace engine
