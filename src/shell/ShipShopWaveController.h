#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "shell/strShipMass.h"

// Bobs the hangar's ship models on the water, each a little out of step with the one before;
// the wave advances once a frame.
class ShipShopWaveController : public engine::Component {
public:
    std::vector<strShipMass> ships;

    void Start() override;

private:
    engine::Routine Wave();
};
