/*
 * Drives a ship's rigid body from ForceMove and YawSteer once the ship has spawned. Init finds the
 * model, the speed and the body, and until it has run FixedUpdate does nothing. After that a
 * physics step adds thrust, resistance, turning torque and lift to the body, while UpdateRoll
 * tilts the model and levels the root by setting rotations.
 */
#include "battle/ShipMove.h"

#include "battle/ShipElementHolder.h"
#include "battle/StatusShipController.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/SameBits.h"
#include "platform/physics/Physics.h"
#include "shell/ShipCoreController.h"

namespace {
constexpr float kFrictionScale = 0.1f;
constexpr float kSideDamping = 50.0f;
constexpr float kMinLift = 2.0f;  // times the weight, below the surface
constexpr float kMaxLift = 3.0f;
}  // namespace

void ShipMove::Awake() {
    StatusShipController::S().OnShipSpawned.Subscribe(this, &ShipMove::Init);
    // Covers a ship that spawned before this component woke; if it has not, Init returns at once
    // and the event calls it later.
    Init(StatusShipController::S().IsSpawned);
}

void ShipMove::OnDestroy() { StatusShipController::S().OnShipSpawned.Unsubscribe(this, &ShipMove::Init); }

void ShipMove::Init(bool spawned) {
    if (!spawned) return;
    if (auto* holder = gameObject().GetComponentInChildren<ShipElementHolder>()) {
        shipTransform = &holder->gameObject();
        startShipMeshRotationEuler = holder->transform().localEulerAngles();
    }
    ApplySpeedMulti(1);
    rbody = GetComponent<engine::Rigidbody>();
}

void ShipMove::ApplySpeedMulti(float multi) {
    // Computed from maxSpeedBase, not from the current limit, so multipliers replace each other: 2
    // and then 1 ends at the normal speed. Without a ship core the limit stays as it was.
    if (const auto* core = gameObject().GetComponentInChildren<ShipCoreController>())
        maxSpeed = maxSpeedBase * core->Speed().GetValue() * multi;
}

void ShipMove::FixedUpdate() {
    if (!rbody) return;
    const float dt = engine::Time::fixedDeltaTime();
    UpdateForceMove(dt);
    UpdateSteering(dt);
    UpdateRoll(dt);
    ApplyGravity();
}

void ShipMove::UpdateForceMove(float deltaTime) {
    engine::Rigidbody& body = *rbody;
    const engine::Vector3 v = body.velocity();
    const float speed = v.Magnitude();
    const float m = body.mass();
    const engine::Vector3 forward = transform().forward();
    // Thrust stops at the limit but the resistance below goes on, so a ship whose limit was just
    // lowered slows down gradually.
    if (speed < maxSpeed) body.AddForce(forward * accel * m * ForceMove * deltaTime);
    // Normalized() is zero at rest, so a ship at rest feels no friction rather than 0/0.
    body.AddForce(-v.Normalized() * speed * waterFriction * m * deltaTime * kFrictionScale);
    body.AddForce(-forward * v.x * dragMult);
    // Acts only on the sideways part of the velocity and, as an acceleration, does not depend on
    // the mass.
    body.AddForce(-engine::Vector3::Project(v, transform().right()) * kSideDamping,
                  engine::ForceMode::Acceleration);
}

void ShipMove::UpdateSteering(float deltaTime) {
    rbody->AddTorque(transform().up() * YawSteer * mobility * deltaTime, engine::ForceMode::Acceleration);
}

void ShipMove::UpdateRoll(float deltaTime) {
    if (engine::GameObject* model = shipTransform.Get()) {
        const engine::Vector3 rest = startShipMeshRotationEuler;
        // Offsets start from the rest pose, so they do not pile up. With moveRoll 10 and YawSteer
        // 1 the roll is 5 degrees below rest; only forward thrust pitches the model.
        const engine::Vector3 angles{rest.x - (ForceMove > 0 ? movePitch : 0.0f), rest.y,
                                     rest.z + moveRoll * YawSteer * -0.5f};
        // The angles change only with the thrust and the steering: composed again only then.
        if (!modelTarget_.made || !engine::SameBits(angles, modelTarget_.angles))
            modelTarget_ = {angles, engine::Quaternion::Euler(angles.x, angles.y, angles.z), true};
        engine::Transform& t = model->transform();
        // The Lerp runs on every step even when the target is unchanged, because it covers only a
        // fraction: a 0.02 s step closes 2 percent of the remaining angle.
        t.SetLocalRotation(engine::Quaternion::Lerp(t.localRotation(), modelTarget_.rotation, deltaTime));
    }
    // Rights the body toward level while keeping its heading.
    engine::Transform& root = transform();
    const engine::Quaternion level = engine::Quaternion::Euler(0, root.rotation().EulerYaw(), 0);
    root.SetRotation(engine::Quaternion::Lerp(root.rotation(), level, deltaTime));
}

void ShipMove::ApplyGravity() {
    const float y = transform().position().y;
    float lift = 0;  // times the weight; none at or above the surface
    if (y < waterLevel) {
        // With waterLevel 0 and draft 10, y = -25 gives -2.5, so a lift of 2.5 weights. Near the
        // surface, at y = -5, the 0.5 is raised to 2, and from y = -30 down the lift stays at 3.
        const float depthOverDraft = (waterLevel - y) / (waterLevel - engine::Mathf::Abs(draft));
        lift = engine::Mathf::Clamp(engine::Mathf::Abs(depthOverDraft), kMinLift, kMaxLift);
    }
    engine::Rigidbody& body = *rbody;
    body.AddForce(-engine::Physics::gravity() * body.mass() * lift);
}
