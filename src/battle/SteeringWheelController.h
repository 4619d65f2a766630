#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// On a ship template root, beside its ShipElementHolder: turns the helm wheel on deck and the
// rudder with the on-screen wheel, and gives the sailing physics its steering value.
class SteeringWheelController : public engine::Component {
public:
    engine::Ref<engine::GameObject> tSteerWheelShip;  // the helm wheel on deck
    engine::Ref<engine::GameObject> tTailSteer;       // the rudder
    float speedTurn = 30;   // wheel degrees per unit of steering value
    float tailMulti = 0.4f; // rudder degrees per wheel degree

    // Takes the helm wheel and the rudder from the holder.
    void Start() override;
    void FixedUpdate() override;

    // -3 to 3, positive for a wheel turned to the right.
    float GetSteer() const;
};
