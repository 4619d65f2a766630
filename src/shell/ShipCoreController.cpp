#include "shell/ShipCoreController.h"

#include "foundation/KeystashHelper.h"

namespace {
constexpr const char* kHealth = "_Health";
constexpr const char* kSpeed = "_Speed";
constexpr const char* kDamage = "_Damage";
}  // namespace

void ShipCoreController::Awake() {
    if (!shipCore) return;  // nothing to load into
    shipCore->Health.Level(KeystashHelper::GetInt(LevelKey(kHealth), 0));
    shipCore->Speed.Level(KeystashHelper::GetInt(LevelKey(kSpeed), 0));
    shipCore->Damage.Level(KeystashHelper::GetInt(LevelKey(kDamage), 0));
}

void ShipCoreController::UpgradeHealthLevel(int n) { Upgrade(shipCore->Health, kHealth, n); }
void ShipCoreController::UpgradeSpeedLevel(int n) { Upgrade(shipCore->Speed, kSpeed, n); }
void ShipCoreController::UpgradeDamageLevel(int n) { Upgrade(shipCore->Damage, kDamage, n); }

std::string ShipCoreController::LevelKey(const char* suffix) const { return shipCore->ShipName + suffix; }

void ShipCoreController::Upgrade(UpgradableInfo& parameter, const char* suffix, int n) {
    parameter.Level(parameter.Level() + n);
    KeystashHelper::SetInt(LevelKey(suffix), parameter.Level());
}
