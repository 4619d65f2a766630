#include "battle/SteeringWheelController.h"

#include "battle/ShipElementHolder.h"
#include "battle/SteeringWheel.h"

namespace {
engine::Ref<engine::GameObject> ObjectOf(engine::Transform* part) {
    return part ? &part->gameObject() : nullptr;
}
}  // namespace

void SteeringWheelController::Start() {
    if (const ShipElementHolder* holder = GetComponent<ShipElementHolder>()) {
        tSteerWheelShip = ObjectOf(holder->GetSteeringHandWheel());
        tTailSteer = ObjectOf(holder->GetSteeringWheel());
    }
}

// Each model keeps its other two angles.
void SteeringWheelController::FixedUpdate() {
    const float steerAngle = SteeringWheel::S().steerAngle;
    if (engine::GameObject* helm = tSteerWheelShip.Get()) {
        const engine::Vector3 e = helm->transform().localEulerAngles();
        helm->transform().SetLocalEulerAngles({e.x, -steerAngle, e.z});
    }
    if (engine::GameObject* rudder = tTailSteer.Get()) {
        const engine::Vector3 e = rudder->transform().localEulerAngles();
        rudder->transform().SetLocalEulerAngles({e.x, e.y, steerAngle * tailMulti});
    }
}

float SteeringWheelController::GetSteer() const { return -SteeringWheel::S().steerAngle / speedTurn; }
