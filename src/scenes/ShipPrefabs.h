#pragma once
#include <vector>

#include "platform/core/Prefab.h"
#include "shell/ShipType.h"

namespace scenes {

// The battle template of a player ship: its data, guns, helm and camera points, and its model
// (hull tagged "Player" with its collider, rig, sails and flag), named after the ship.
engine::Prefab ShipPrefab(ShipType type);

// The templates of all four ships in ShipType order; each also becomes its ship data's model.
std::vector<engine::Prefab> InstallShipPrefabs();

}  // namespace scenes
