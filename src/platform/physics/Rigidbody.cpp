/*
 * Holds a body's settings, velocities and pending forces, which the physics step reads and updates
 * through BodyEntry. Changes to mass, the kinematic flag or the centre of mass go through Rebuild,
 * which only marks the body dirty. Pose and inertia getters ask BuiltBody, so a plain read can
 * trigger the waiting rebuild.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyEntry.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetMass(float mass) {
    // A mass of 0 or -5 is stored as 0.0000001; Bullet takes a zero mass for a static body.
    mass_ = std::max(mass, 1e-7f);
    Rebuild();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    Rebuild();
}

Vector3 Rigidbody::centerOfMass() const {
    // A centre set by hand is returned as it is, without building the body.
    if (centerOfMass_) return *centerOfMass_;
    const BodyEntry* body = PhysicsWorld::Get().BuiltBody(*this);
    return body ? body->LocalCenterOfMass() : Vector3::Zero();
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    centerOfMass_ = local;
    Rebuild();
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMass_.reset();
    Rebuild();
}

Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

Vector3 Rigidbody::inertiaTensor() const {
    const BodyEntry* body = PhysicsWorld::Get().BuiltBody(*this);
    return body ? body->Inertia() : Vector3::One();
}

Vector3 Rigidbody::position() const {
    const BodyEntry* body = PhysicsWorld::Get().BuiltBody(*this);
    // While the component is not enabled there is no entry, and the Transform answers instead.
    return body ? body->Position() : transform().position();
}

Quaternion Rigidbody::rotation() const {
    const BodyEntry* body = PhysicsWorld::Get().BuiltBody(*this);
    return body ? body->Rotation() : transform().rotation();
}

void Rigidbody::Accumulate(Vector3 amount, ForceMode mode, Vector3& impulse, Vector3& velocityChange) {
    // Lasting modes are scaled by the step, sudden ones are not. With a step of 0.02, an amount of
    // 50 adds 1 to impulse as Force and 50 as Impulse.
    const float dt = Time::fixedDeltaTime();
    switch (mode) {
        case ForceMode::Force:
            impulse += amount * dt;
            break;
        case ForceMode::Acceleration:
            velocityChange += amount * dt;
            break;
        case ForceMode::Impulse:
            impulse += amount;
            break;
        case ForceMode::VelocityChange:
            velocityChange += amount;
            break;
    }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    Accumulate(force, mode, pending_.impulse, pending_.velocityChange);
}

// Pending amounts are in world axes, so the force is turned by the rotation at the time of the
// call; a later turn does not redirect it.
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    Accumulate(torque, mode, pending_.angularImpulse, pending_.angularVelocityChange);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    AddForce(force, mode);
    // An offset of (2, 0, 0) and a force of (0, 3, 0) give a torque of (0, 0, 6); a force through
    // the centre of mass gives none.
    AddTorque(Vector3::Cross(position - worldCenterOfMass(), force), mode);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // Spinning at (0, 2, 0), a point 3 units along x from the centre adds (0, 0, -6) to the body's
    // velocity.
    return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().AddBody(*this); }

void Rigidbody::OnDisable() {
    // Forces and moves not yet applied are dropped, so they do not act when the body is enabled
    // again.
    pending_ = {};
    PhysicsWorld::Get().RemoveBody(*this);
}

void Rigidbody::Rebuild() { PhysicsWorld::Get().BodyChanged(*this); }

}  // namespace engine
