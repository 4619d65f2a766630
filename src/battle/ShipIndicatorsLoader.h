#pragma once
#include "platform/core/Component.h"

// In an older battle scene, created before the battle state and the ship: when it wakes it fills
// ShipIndicators with the ship chosen in the hangar at its saved upgrade levels (an unknown name
// takes the Corvette), and the list with all four ships.
class ShipIndicatorsLoader : public engine::Component {
public:
    void Awake() override;
};
