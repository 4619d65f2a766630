#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/ShipType.h"

// A hangar ship button as the hangar locks it during a camera flight.
struct ShipShopView {
    engine::Ref<engine::Button> btn;
    std::string sprOn;
    std::string sprOff;  // shown while the flight locks the button
    ShipType type = ShipType::Corvette;
};
