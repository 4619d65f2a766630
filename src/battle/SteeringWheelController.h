#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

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

private:
    // A part's last turn: its local rotation before and after, and the angle it was given.
    struct LastTurn {
        engine::Quaternion before;
        engine::Quaternion after;
        float angle = 0;
        bool made = false;
    };
    // Gives the part `angle` about one Euler axis, keeping the other two. Reading the angles back
    // and composing them again is most of the step's work, and a part left still at the same angle
    // soon keeps its rotation from step to step: one found as the last turn found it, at the same
    // angle, takes that turn's rotation again.
    static void Turn(engine::Transform& part, float engine::Vector3::*axis, float angle, LastTurn& last);

    LastTurn helmTurn_, rudderTurn_;
};
