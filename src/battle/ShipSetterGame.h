#pragma once
#include <vector>

#include "battle/ShipParams.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"

class BoatController;
class SteeringWheelController;
class WindDetector;

// On the older branch's fixed player ship: at its first frame it shows the model of the ship
// chosen in the hangar and hands that model's parts to the sails, the helm, the battle screen
// and the hull collider. A name that matches no type, or a type without parts, takes the first.
class ShipSetterGame : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<BoatController> boatController;
    engine::Ref<SteeringWheelController> steeringWheel;
    engine::Ref<WindDetector> windDetector;
    std::vector<ShipParams> ships;

    void Start() override;

private:
    const ShipParams* Chosen() const;
};
