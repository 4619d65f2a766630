/*
 * Copies the shared on-screen wheel angle onto two ship parts each physics step, and scales the
 * same angle into a steering value on request. Each part has its own LastTurn record, so one can
 * reuse its rotation while the other is composed anew.
 */
#include "battle/SteeringWheelController.h"

#include "battle/ShipElementHolder.h"
#include "battle/SteeringWheel.h"
#include "platform/math/SameBits.h"

namespace {
engine::Ref<engine::GameObject> ObjectOf(engine::Transform* part) {
    return part ? &part->gameObject() : nullptr;
}
}  // namespace

void SteeringWheelController::Start() {
    // Without a holder, references assigned from elsewhere are kept.
    if (const ShipElementHolder* holder = GetComponent<ShipElementHolder>()) {
        tSteerWheelShip = ObjectOf(holder->GetSteeringHandWheel());
        tTailSteer = ObjectOf(holder->GetSteeringWheel());
    }
}

void SteeringWheelController::FixedUpdate() {
    const float steerAngle = SteeringWheel::S().steerAngle;
    if (engine::GameObject* helm = tSteerWheelShip.Get())
        Turn(helm->transform(), &engine::Vector3::y, -steerAngle, helmTurn_);
    // With the default tailMulti of 0.4, a wheel at 90 degrees puts the rudder at 36.
    if (engine::GameObject* rudder = tTailSteer.Get())
        Turn(rudder->transform(), &engine::Vector3::z, steerAngle * tailMulti, rudderTurn_);
}

void SteeringWheelController::Turn(engine::Transform& part, float engine::Vector3::*axis, float angle,
                                   LastTurn& last) {
    const engine::Quaternion now = part.localRotation();
    // The match is bit for bit, so any change of the rotation made elsewhere forces a new
    // composition. After a new angle the next step usually composes once more, since it finds the
    // turned rotation instead of `before`.
    if (!last.made || !engine::SameBits(now, last.before) || !engine::SameBits(angle, last.angle)) {
        engine::Vector3 euler = now.EulerAngles();
        euler.*axis = angle;
        last = {now, engine::Quaternion::Euler(euler), angle, true};
    }
    part.SetLocalRotation(last.after);
}

float SteeringWheelController::GetSteer() const { return -SteeringWheel::S().steerAngle / speedTurn; }
