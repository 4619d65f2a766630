/*
 * Loads a ship's saved upgrade levels into its shared data and writes raised levels back. Both
 * directions build the key from the ship's name and a suffix, so "corvette" keeps its health level
 * under "corvette_Health". Changing a name or suffix would therefore lose the saved levels.
 */
#include "shell/ShipCoreController.h"

#include "foundation/KeystashHelper.h"

namespace {
constexpr const char* kHealth = "_Health";
constexpr const char* kSpeed = "_Speed";
constexpr const char* kDamage = "_Damage";
}  // namespace

void ShipCoreController::Awake() {
    if (shipCore) LoadLevels(*shipCore);
}

// A ship without saved levels starts at level 0.
void ShipCoreController::LoadLevels(::ShipCore& core) {
    core.Health.Level(KeystashHelper::GetInt(core.ShipName + kHealth, 0));
    core.Speed.Level(KeystashHelper::GetInt(core.ShipName + kSpeed, 0));
    core.Damage.Level(KeystashHelper::GetInt(core.ShipName + kDamage, 0));
}

void ShipCoreController::UpgradeHealthLevel(int n) { Upgrade(shipCore->Health, kHealth, n); }
void ShipCoreController::UpgradeSpeedLevel(int n) { Upgrade(shipCore->Speed, kSpeed, n); }
void ShipCoreController::UpgradeDamageLevel(int n) { Upgrade(shipCore->Damage, kDamage, n); }

std::string ShipCoreController::LevelKey(const char* suffix) const { return shipCore->ShipName + suffix; }

void ShipCoreController::Upgrade(UpgradableInfo& parameter, const char* suffix, int n) {
    parameter.Level(parameter.Level() + n);
    // Saves the level read back from the parameter, so storage matches what it holds.
    KeystashHelper::SetInt(LevelKey(suffix), parameter.Level());
}
