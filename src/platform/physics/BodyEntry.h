#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

class ColliderEntry;
class Transform;

// The Bullet side of one enabled Rigidbody: a rigid body over the compound of its solid colliders.
// Bullet's body sits at the centre of mass with the principal axes; `principal_` is that frame
// within the object's.
class BodyEntry {
public:
    explicit BodyEntry(Rigidbody& rigidbody);
    ~BodyEntry();
    BodyEntry(const BodyEntry&) = delete;
    BodyEntry& operator=(const BodyEntry&) = delete;

    Rigidbody& rigidbody;
    bool dirty = true;  // waits to be built again

    void Build(btDiscreteDynamicsWorld& world, std::vector<ColliderEntry*> parts);
    void Teardown(btDiscreteDynamicsWorld& world);
    void Readd(btDiscreteDynamicsWorld& world);

    // Before a step or a query: a Transform moved by hand since carries the body along; kinematic
    // ones follow it. With `bounds`, Bullet's bounds of the body follow at once, for the queries.
    void SyncPose(btCollisionWorld& world, bool bounds);
    // After a step has moved the body: Bullet's bounds of it, for the queries.
    void UpdateBounds(btCollisionWorld& world);
    // Before a step: pending moves and forces, gravity and drag, into Bullet's velocities.
    void PushMotion(float dt, Vector3 gravity);
    // After a step of the world that took a step of `dt`: moves a body that is not in it.
    void Integrate(float dt);
    // After a step.
    void WritePose();
    void RecordPose();
    void PullVelocity();

    ColliderEntry* PartAt(int index) const;
    bool movesFreely() const { return !rigidbody.isKinematic(); }
    // The velocity it had as it went into the last step's contacts.
    Vector3 impactVelocity() const { return impactVelocity_; }
    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 LocalCenterOfMass() const;
    Vector3 Inertia() const { return inertia_; }

    // The body a Bullet object belongs to or rides along with, or null for a static one.
    static BodyEntry* Of(const btCollisionObject& object);

private:
    btTransform EnginePose() const;
    btTransform BulletPoseOfObject() const;

    Transform& transform_;
    std::unique_ptr<btCollisionShape> shape_;  // a compound, or empty without solid colliders
    std::unique_ptr<btRigidBody> body_;
    std::vector<ColliderEntry*> parts_;  // compound child index to collider
    btTransform principal_ = btTransform::getIdentity();
    btTransform principalInverse_ = principal_.inverse();  // made with it: every pose read needs it
    Vector3 inertia_ = Vector3::One();
    Vector3 lastPosition_, impactVelocity_;
    Quaternion lastRotation_;
    std::uint64_t posedAt_ = 0;  // the Transform clock when the body and its Transform last agreed
    bool moved_ = false;         // MovePosition/MoveRotation placed it in this step
    bool inWorld_ = false;       // added to Bullet's world: it has solid colliders
};

}  // namespace engine
