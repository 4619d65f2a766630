#pragma once
#include <string>

#include "platform/core/Prefab.h"
#include "shell/ParameterInfo.h"
#include "shell/UpgradableInfo.h"

// The data of one player ship. One instance per ship is shared by every object that refers to
// it, so levels loaded or raised through one controller are seen by all.
struct ShipCore {
    std::string ShipName = "shipName";  // also the prefix of the saved levels
    UpgradableInfo Health;
    UpgradableInfo Speed;
    UpgradableInfo Damage;
    ParameterInfo ReloadSpeed;  // seconds between volleys: larger reloads more slowly
    ParameterInfo Shield;
    engine::Prefab MoldkitShip;  // the model the battle spawns
    int PriceUnlock = 0;         // coins; 0: owned from the start
};
