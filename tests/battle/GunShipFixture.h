#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/AttackPlayerController.h"
#include "battle/GunAiming.h"
#include "battle/HealthPlayerController.h"
#include "battle/StatusShipController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"
#include "scenes/GunPrefabs.h"
#include "shell/ShipCore.h"
#include "shell/ShipCoreController.h"
#include "support/EngineFixture.h"

namespace gun_test {

// Ship data with round numbers: health 100, shield 100, damage 20 (+5 a level), reload 3 s.
inline std::shared_ptr<ShipCore> ShipData(float shield = 100) {
    auto core = std::make_shared<ShipCore>();
    core->ShipName = "testship";
    core->Health.startValue = 100;
    core->Shield.startValue = shield;
    core->Damage.startValue = 20;
    core->Damage.valuePerLevel = 5;
    core->Damage.maxLevel = 5;
    core->ReloadSpeed.startValue = 3;
    return core;
}

// A run with the player's ship as the battle has it: a root tagged "Player" at the origin facing
// +z with the health, the attack and the spawner, which spawns a template with the ship data
// and two guns a side (left at x = -2, right at x = +2).
class GunShipTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartRun();
    }

    // A fresh run; tests with a table of cases start one per case.
    virtual void StartRun() { StartEngine(); }

    engine::GameObject* SpawnPlayerShip(std::shared_ptr<ShipCore> data = ShipData()) {
        engine::Prefab shipTemplate{
            "TestShip", [data](engine::GameObject& root) {
                root.AddComponent<ShipCoreController>()->shipCore = data;
                scenes::ArmShip(root, {{-2, 1, 0}, {-2, 1, 2}}, {{2, 1, 0}, {2, 1, 2}});
            }};
        player = engine::GameObject::Create("PlayerShip");
        player->SetTag("Player");
        health = player->AddComponent<HealthPlayerController>();
        attack = player->AddComponent<AttackPlayerController>();
        player->AddComponent<StatusShipController>()->moldkitInGameShips = {shipTemplate};
        engine->StepFrames(1);  // the spawn
        aiming = player->GetComponentInChildren<GunAiming>();
        return player;
    }

    engine::GameObject* player = nullptr;
    HealthPlayerController* health = nullptr;
    AttackPlayerController* attack = nullptr;
    GunAiming* aiming = nullptr;
};

}  // namespace gun_test
