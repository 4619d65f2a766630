/*
 * Pushes and turns a floating rigid body from two inputs, boost and steer, scaled by the wind and
 * sail factors held in WindDetector. SetUp takes the body and the hull's rest pose; FixedUpdate
 * then runs PhysicsStep, whose parts add forces and torque, while UpdateRoll sets rotations
 * directly. The steps use body_ without checking it and rely on the guard in FixedUpdate.
 */
#include "battle/ShipEngine.h"

#include "battle/ShipIndicators.h"
#include "battle/WindDetector.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"

namespace {
constexpr float kFrictionScale = 0.1f;
constexpr float kSideDamping = 50;
constexpr float kMinLift = 2;  // times the weight, below the surface
constexpr float kMaxLift = 3;
constexpr float kSpeedPerShipSpeed = 3;
}  // namespace

void ShipEngine::Start() { SetUp(); }

void ShipEngine::SetUp() {
    body_ = GetComponent<engine::Rigidbody>();
    if (shipMeshTform) hullRest_ = shipMeshTform->transform().localEulerAngles();
    if (centerOfMass && body_) body_->SetCenterOfMass(centerOfMass->transform().localPosition());
    // Added to the field, not assigned: a speed stat of 4 turns 10 into 22, and a second SetUp
    // would add 12 again. The stats must be filled in before this runs.
    maxSpeed += ShipIndicators::S().statShipIndicators.ms * kSpeedPerShipSpeed;
}

void ShipEngine::FixedUpdate() {
    if (isDrown || !body_) return;
    PhysicsStep(engine::Time::fixedDeltaTime());
}

void ShipEngine::PhysicsStep(float deltaTime) {
    UpdateSail(deltaTime);
    UpdateSteering(deltaTime);
    UpdateDrag();
    UpdateRoll(deltaTime);
    ApplyGravity();
    // The projection on the right axis is the sideways part of the velocity; pushing against it
    // keeps the ship moving along its keel. As an acceleration it does not depend on the mass.
    body_->AddForce(-engine::Vector3::Project(body_->velocity(), transform().right()) * kSideDamping,
                    engine::ForceMode::Acceleration);
}

void ShipEngine::UpdateSail(float deltaTime) {
    engine::Rigidbody& body = *body_;
    const engine::Vector3 v = body.velocity();
    const float m = body.mass();
    // At the limit only the thrust stops, and friction still acts. A windK below 0.4 counts as
    // 0.4, so a poor wind leaves 40 percent of the thrust.
    if (v.Magnitude() < maxSpeed)
        body.AddForce(transform().forward() * accel * m * boost *
                      engine::Mathf::Clamp(WindDetector::S().windK, 0.4f, 1.0f) * deltaTime);
    // The product form: no direction to divide out, so a ship at rest feels no friction.
    body.AddForce(-v * waterFriction * m * deltaTime * kFrictionScale);
}

void ShipEngine::UpdateSteering(float deltaTime) {
    body_->AddTorque(engine::Vector3::Up() * mobility * steer *
                         engine::Mathf::Clamp(WindDetector::S().sailsK, 0.3f, 1.0f) * deltaTime,
                     engine::ForceMode::Acceleration);
}

void ShipEngine::UpdateDrag() { body_->AddForce(-transform().right() * body_->velocity().x * dragMult); }

void ShipEngine::UpdateRoll(float deltaTime) {
    if (engine::GameObject* hull = shipMeshTform.Get()) {
        const float pitch = boost > 0 ? -backRoll : boost < 0 ? forwardRoll : 0.0f;
        // Built from the rest angles, so the tilt does not add up from step to step. With
        // sidewayRoll 10 and steer 1 the hull leans by -5 degrees.
        const engine::Quaternion target = engine::Quaternion::Euler(
            hullRest_.x + pitch, hullRest_.y, hullRest_.z + sidewayRoll * steer * -0.5f);
        engine::Transform& t = hull->transform();
        t.SetLocalRotation(engine::Quaternion::Lerp(t.localRotation(), target, deltaTime));
    }
    engine::Transform& root = transform();
    const engine::Quaternion upright = engine::Quaternion::Euler(0, root.rotation().EulerYaw(), 0);
    root.SetRotation(engine::Quaternion::Lerp(root.rotation(), upright, deltaTime));
}

void ShipEngine::ApplyGravity() {
    const float y = transform().position().y;
    if (y >= waterLevel) return;
    // The ratio is negative when the draft exceeds the water level, hence the Abs below. With
    // waterLevel 0 and draft 90, y = -225 gives -2.5 and a lift of 2.5 weights; y = -9 gives 0.1,
    // raised to 2.
    const float depthOverDraft = (waterLevel - y) / (waterLevel - engine::Mathf::Abs(draft));
    const float lift = engine::Mathf::Clamp(engine::Mathf::Abs(depthOverDraft), kMinLift, kMaxLift);
    body_->AddForce(-engine::Physics::gravity() * body_->mass() * lift);
}
