#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BoatController;

// Beside the older battle screen: keeps its enemy to board current, the nearest enemy afloat
// that is engaged with the player and within range of the ship, and shows the boarding button
// while the controller can board it.
class BoardingTargetFinder : public engine::Component {
public:
    float range = 80;  // horizontal distance from the ship
    engine::Ref<BoatController> boat;

    void Update() override;
};
