/*
 * Follows the ship chosen in AppSettings into its battle statistics and its visible model. The
 * first test saves upgrade levels in PlayerPrefs, adds a loader for each choice and reads the
 * shared ShipIndicators. The second gives a setter two models and checks that the chosen one's
 * parts reach the wind detector, the helm, the boat controller and the collider. In both, the
 * choice has to be stored before the component that uses it runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/BoatController.h"
#include "battle/ShipIndicators.h"
#include "battle/ShipIndicatorsLoader.h"
#include "battle/ShipSetterGame.h"
#include "battle/SteeringWheelController.h"
#include "battle/WindDetector.h"
#include "foundation/AppSettings.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {

class OlderShipSetUpTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

// The chosen ship at its saved levels; a name of no ship takes the corvette.
TEST_F(OlderShipSetUpTest, TheLoaderTakesTheChosenShipAtItsLevels) {
    struct Case {
        const char* chosen;
        ShipIndicators expected;
    };
    // Shooner: health 400 + 50 a level, speed 0.13 + 0.02, damage 28 + 5, reload 2, shield 15.
    const Case cases[] = {
        {"shooner", {"shooner", ShipType::Shooner, 2, 500, 0.15f, 28, 15}},
        {"Frigate", {"frigate", ShipType::Frigate, 3, 750, 0.1f, 50, 50}},
        {"raft", {"corvette", ShipType::Corvette, 1.5f, 300, 0.14f, 20, 0}},
    };
    // Two health levels give 400 + 2 x 50 = 500 and one speed level gives 0.13 + 0.02 = 0.15. No
    // damage level is saved, so damage stays at its base of 28, and the other ships show their
    // base values too.
    engine::PlayerPrefs::SetInt("shooner_Health", 2);
    engine::PlayerPrefs::SetInt("shooner_Speed", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        AppSettings::SetCurrentShip(c.chosen);
        // The loader fills the statistics as it is added; no frame is stepped before they are
        // read.
        engine::GameObject::Create("Loader")->AddComponent<ShipIndicatorsLoader>();
        const ShipIndicators& stats = ShipIndicators::S().statShipIndicators;
        EXPECT_EQ(stats.name, c.expected.name);
        EXPECT_EQ(stats.shipType, c.expected.shipType);
        EXPECT_FLOAT_EQ(stats.speedReload, c.expected.speedReload);
        EXPECT_FLOAT_EQ(stats.hp, c.expected.hp);
        EXPECT_FLOAT_EQ(stats.ms, c.expected.ms);
        EXPECT_FLOAT_EQ(stats.dmg, c.expected.dmg);
        EXPECT_EQ(stats.shild, c.expected.shild);
        // Stays at 4 after the second and third loader as well, so a load must not append to the
        // list left by the one before.
        EXPECT_EQ(ShipIndicators::S().statMasShipIndicators.size(), 4u);
    }
}

// The chosen type's model shows and hands its parts to the sails, the helm, the screen and the hull.
TEST_F(OlderShipSetUpTest, TheSetterShowsTheChosenModelAndHandsOnItsParts) {
    AppSettings::SetCurrentShip("drakar");
    auto* ship = engine::GameObject::Create("Ship");
    auto* setter = ship->AddComponent<ShipSetterGame>();
    setter->boxCollider = ship->AddComponent<engine::BoxCollider>();
    setter->boatController = ship->AddComponent<BoatController>();
    setter->steeringWheel = ship->AddComponent<SteeringWheelController>();
    setter->windDetector =
        engine::GameObject::Create("Wind", &ship->transform())->AddComponent<WindDetector>();
    // The drakar is second in the list but its enum value is 2, so the setter has to match by
    // type; using the value as an index would miss.
    for (ShipType type : {ShipType::Corvette, ShipType::Drakar}) {
        ShipParams params;
        params.shipType = type;
        params.objShip =
            engine::GameObject::Create("Model" + std::to_string(static_cast<int>(type)), &ship->transform());
        // Captures params by reference and parents to its objShip, so the model has to be assigned
        // before the first call.
        auto part = [&](const char* name) {
            return engine::GameObject::Create(name, &params.objShip->transform());
        };
        // The depth differs by type, which shows whose collider was taken: 30 + 2 = 32 for the
        // drakar.
        params.vCollider = {7, 3, 30 + static_cast<float>(type)};
        params.tFlag = part("Flag");
        params.tMasSails = {part("Sail")};
        params.tHandWheel = part("Helm");
        params.tKill = part("Rudder");
        params.tCamCentre = part("CamCentre");
        // Two guns on the left and one on the right, so that swapped sides would fail the counts
        // below.
        params.tGunLeft = {part("GunL0"), part("GunL1")};
        params.tGunRight = {part("GunR0")};
        setter->ships.push_back(params);
    }
    // The models were added after the setter component, so its work has to happen in this first
    // frame and not on creation.
    engine->StepFrames(1);

    const ShipParams& drakar = setter->ships[1];
    EXPECT_FALSE(setter->ships[0].objShip->activeSelf());
    EXPECT_TRUE(drakar.objShip->activeSelf());
    EXPECT_EQ(setter->windDetector->tFlag, drakar.tFlag);
    EXPECT_EQ(setter->windDetector->tMasSails.size(), 1u);
    EXPECT_EQ(setter->steeringWheel->tSteerWheelShip, drakar.tHandWheel);
    EXPECT_EQ(setter->steeringWheel->tTailSteer, drakar.tKill);
    EXPECT_EQ(setter->boatController->PCentr, drakar.tCamCentre);
    EXPECT_EQ(setter->boatController->LeftGuns.size(), 2u);
    EXPECT_EQ(setter->boatController->RightGun.size(), 1u);
    EXPECT_EQ(setter->boxCollider->size(), engine::Vector3(7, 3, 32));
}

}  // namespace
