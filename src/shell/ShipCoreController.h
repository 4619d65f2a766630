#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "shell/IShowParameterInfo.h"
#include "shell/ParameterInfo.h"
#include "shell/ShipCore.h"

// Sits on every ship object (hangar and battle): loads the saved upgrade levels into the shared
// ship asset when it wakes, reads the parameters and saves upgrades.
class ShipCoreController : public engine::Component {
public:
    std::shared_ptr<::ShipCore> shipCore;  // set by the scene or template

    void Awake() override;
    // Loads the saved upgrade levels into that ship data.
    static void LoadLevels(::ShipCore& core);

    const std::shared_ptr<::ShipCore>& ShipCore() const { return shipCore; }
    const std::string& GetShipName() const { return shipCore->ShipName; }

    const IShowParameterInfo& Health() const { return shipCore->Health; }
    const IShowParameterInfo& Speed() const { return shipCore->Speed; }
    const IShowParameterInfo& Damage() const { return shipCore->Damage; }
    const ParameterInfo& ReloadSpeed() const { return shipCore->ReloadSpeed; }
    const ParameterInfo& Shield() const { return shipCore->Shield; }
    const engine::Prefab& MoldkitShip() const { return shipCore->MoldkitShip; }

    // Add n levels and save them. Neither the maximum nor the coins are checked here: the
    // hangar does both before it calls.
    void UpgradeHealthLevel(int n);
    void UpgradeSpeedLevel(int n);
    void UpgradeDamageLevel(int n);

private:
    std::string LevelKey(const char* suffix) const;
    void Upgrade(UpgradableInfo& parameter, const char* suffix, int n);
};
