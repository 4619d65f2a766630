/*
 * Checks how upgrade levels and the bought flag pass between a ship's asset, its controllers and
 * PlayerPrefs. A controller made by Spawn loads the levels saved under the ship's name, and
 * upgrades made through it change the asset and are saved at once. A second StartEngine plays the
 * part of the next run, and ships are spawned again after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Prefab.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/PayableShip.h"
#include "shell/ShipAssets.h"
#include "shell/ShipCoreController.h"
#include "support/EngineFixture.h"

namespace {

using engine::PlayerPrefs;

class ShipDataControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    // A ship object as a scene or template makes it: the asset is set before it wakes.
    static ShipCoreController* Spawn(std::shared_ptr<ShipCore> core) {
        // The asset is captured by copy, so it stays alive as long as the prefab can build from
        // it.
        engine::Prefab ship{"ship", [core](engine::GameObject& root) {
                                root.AddComponent<ShipCoreController>()->shipCore = core;
                            }};
        return engine::Instantiate(ship)->GetComponent<ShipCoreController>();
    }

    // The fields are filled after the component is added, unlike in Spawn, so IsBuy has to read
    // them when it is called.
    static PayableShip* Payable(std::shared_ptr<ShipCore> core, std::string key) {
        auto* payable = engine::GameObject::Create("hangar ship")->AddComponent<PayableShip>();
        payable->shipCore = std::move(core);
        payable->keyPrefs = std::move(key);
        return payable;
    }

    // Makes a new asset on every call, so two ships of one name share nothing in memory. The
    // default price of 0 means a free ship.
    static std::shared_ptr<ShipCore> Ship(std::string name, int price = 0) {
        auto core = std::make_shared<ShipCore>();
        core->ShipName = std::move(name);
        core->Health.startValue = 300;
        core->Health.valuePerLevel = 40;
        core->PriceUnlock = price;
        return core;
    }
};

TEST_F(ShipDataControllerTest, FreshInstallHasLevelZeroAndStartValues) {
    auto* ship = Spawn(Ship("corvette"));
    for (const IShowParameterInfo* p : {&ship->Health(), &ship->Speed(), &ship->Damage()}) EXPECT_EQ(p->Level(), 0);
    EXPECT_FLOAT_EQ(ship->Health().GetValue(), 300);
    EXPECT_EQ(ship->GetShipName(), "corvette");
}

TEST_F(ShipDataControllerTest, UpgradesAreSavedPerParameterAndLoadedInTheNextRun) {
    auto* ship = Spawn(Ship("corvette"));
    ship->UpgradeHealthLevel(1);
    // The argument is a number of levels to add, not a target: 1 and then 2 store 3.
    ship->UpgradeHealthLevel(2);
    ship->UpgradeSpeedLevel(1);
    ship->UpgradeDamageLevel(4);
    EXPECT_EQ(PlayerPrefs::GetInt("corvette_Health"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("corvette_Speed"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("corvette_Damage"), 4);

    StartEngine();  // a new run on the same data folder: only saved values survive
    // This asset is new and starts at level 0, so the levels below can only come from PlayerPrefs.
    auto* again = Spawn(Ship("corvette"));
    EXPECT_EQ(again->Health().Level(), 3);
    EXPECT_EQ(again->Speed().Level(), 1);
    EXPECT_EQ(again->Damage().Level(), 4);
    EXPECT_FLOAT_EQ(again->Health().GetValue(), 300 + 40 * 3);
}

TEST_F(ShipDataControllerTest, StoredLevelAboveTheMaximumIsKept) {
    // Stored before Spawn, because the level is loaded when the controller wakes.
    PlayerPrefs::SetInt("corvette_Health", 9);
    auto core = Ship("corvette");
    core->Health.maxLevel = 5;
    auto* ship = Spawn(core);
    EXPECT_EQ(ship->Health().Level(), 9);
    EXPECT_FALSE(ship->Health().IsCanUpgrade());
    // The value is not capped either: 300 + 40 * 9 = 660, though the maximum level is 5.
    EXPECT_FLOAT_EQ(ship->Health().GetValue(), 300 + 40 * 9);
}

TEST_F(ShipDataControllerTest, ControllersOfOneAssetSeeEachOthersUpgrades) {
    auto core = Ship("shooner");
    auto* hangar = Spawn(core);
    auto* battle = Spawn(core);
    // Both controllers were awake before this upgrade, so battle sees it through the shared asset
    // and not by loading.
    hangar->UpgradeDamageLevel(1);
    EXPECT_EQ(battle->Damage().Level(), 1);
    EXPECT_EQ(battle->ShipCore(), hangar->ShipCore());
}

TEST_F(ShipDataControllerTest, ShipsOfTheSameNameShareTheirSavedLevels) {
    Spawn(Ship("drakar"))->UpgradeSpeedLevel(2);
    // Spawned after the upgrade was saved, as its own asset learns the level only by loading it.
    auto* twin = Spawn(Ship("drakar"));  // another asset of that name
    auto* other = Spawn(Ship("frigate"));
    EXPECT_EQ(twin->Speed().Level(), 2);
    EXPECT_EQ(other->Speed().Level(), 0);
}

TEST_F(ShipDataControllerTest, BoughtFlagIsSavedAndAFreeShipIsBoughtWithoutOne) {
    EXPECT_TRUE(Payable(Ship("corvette", 0), "corvette_bought")->IsBuy());
    EXPECT_FALSE(PlayerPrefs::HasKey("corvette_bought"));

    auto* shooner = Payable(Ship("shooner", 1500), "shooner_bought");
    EXPECT_FALSE(shooner->IsBuy());
    shooner->IsBuy(true);
    EXPECT_TRUE(shooner->IsBuy());
    EXPECT_EQ(PlayerPrefs::GetInt("shooner_bought"), 1);
    shooner->IsBuy(false);
    EXPECT_FALSE(shooner->IsBuy());
    // Taking the flag back writes 0 and keeps the key; the default of -1 tells a stored 0 from a
    // missing one.
    EXPECT_EQ(PlayerPrefs::GetInt("shooner_bought", -1), 0);
}

}  // namespace
