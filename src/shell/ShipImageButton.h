#pragma once
#include <string>

#include "platform/core/Component.h"

// On each hangar ship: the sprites of its button, chosen and not chosen.
class ShipImageButton : public engine::Component {
public:
    std::string selectedShip;
    std::string notSelectedShip;

    const std::string& SelectShipImage() const { return selectedShip; }
    const std::string& NotSelectShipImage() const { return notSelectedShip; }
};
