#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SailController;
class ShipMove;
class SteeringWheelController;

// On the player's ship root: each physics step turns the helm and the sails into ShipMove's
// steering value and thrust factor. Follows the spawn protocol of StatusShipController.
class CalculateMoving : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Spawn protocol: with true, takes ShipMove from this object and the helm and sails of the
    // spawned ship.
    void Init(bool spawned);

private:
    engine::Ref<ShipMove> shipMove;
    engine::Ref<SteeringWheelController> steeringWheel;
    engine::Ref<SailController> sailController;
};
