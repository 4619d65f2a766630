#pragma once
#include <array>
#include <string>

#include "platform/core/Ref.h"
#include "shell/CameraShowShip.h"
#include "shell/ShipCoreController.h"
#include "shell/ShipType.h"

namespace scenes {

// The hangar's 3D part: the menu camera, the sea and the object "Ships" with one child per ship
// class, in ShipType order, each with its data, price, camera view point and button sprites, and
// its model ("Model", with the ship's hull, rig, set sails and flag) bobbing on the water.
struct HangarShips {
    engine::Ref<CameraShowShip> camera;
    std::array<engine::Ref<ShipCoreController>, 4> ships;  // by ShipType

    static constexpr std::array<ShipType, 4> kTypes{ShipType::Corvette, ShipType::Shooner, ShipType::Drakar,
                                                    ShipType::Frigate};
};

HangarShips BuildHangarShips();

// The saved key of a hangar ship's bought flag.
std::string BoughtKey(ShipType type);

}  // namespace scenes
