#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace engine {

// A body the physics step moves, made of the colliders on its object and on those descendants
// that have no Rigidbody of their own. Each fixed step, in this order:
//   v += (pending forces, see ForceMode) + (useGravity ? gravity * dt : 0)
//   v *= 1 / (1 + drag * dt)
//   w += (pending torques);  w *= 1 / (1 + angularDrag * dt)
// then Bullet resolves contacts and moves the body, and its pose is written to the Transform.
// A Transform moved by hand in between carries the body along (velocity kept). Kinematic bodies
// ignore forces and follow their Transform (or MovePosition/MoveRotation). Bodies never sleep.
class Rigidbody : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity) { velocity_ = velocity; }
    // Radians per second about each world axis; positive follows the engine's rotation sense.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 velocity) { angularVelocity_ = velocity; }
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }

    // Offset of the centre of mass from the object's origin, in its local axes and in world units
    // (the scale does not apply): the colliders' volume-weighted centre unless set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Principal moments of inertia; the colliders' shapes at uniform density, a unit tensor
    // without colliders.
    Vector3 inertiaTensor() const;

    // The body's pose as of the last physics step (or teleport).
    Vector3 position() const;
    Quaternion rotation() const;
    // Applied at the next physics step: kinematic bodies sweep there, others are placed there.
    void MovePosition(Vector3 position) { pending_.position = position; }
    void MoveRotation(Quaternion rotation) { pending_.rotation = rotation; }

    // Forces gather until the next physics step, which applies them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // The force at a world point: the force on the centre of mass plus its torque about it.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyEntry;
    // Momentum and velocity changes waiting for the next step, world axes.
    struct Pending {
        Vector3 impulse, velocityChange, angularImpulse, angularVelocityChange;
        std::optional<Vector3> position;
        std::optional<Quaternion> rotation;
    };
    static void Accumulate(Vector3 amount, ForceMode mode, Vector3& impulse, Vector3& velocityChange);
    void Rebuild();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::optional<Vector3> centerOfMass_;
    Vector3 velocity_, angularVelocity_;
    Pending pending_;
};

}  // namespace engine
