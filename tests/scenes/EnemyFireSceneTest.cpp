/*
 * Opens the battle scene without going through the menu and lets enemies fire at the player's
 * ship. The parameterised test boots a new battle for each combination of class, range and side,
 * then compares the hits with the balls fired. The other test leaves two enemies firing until the
 * ship's health is gone and checks that the battle ends in a loss. Both open the battle first,
 * then place enemies, then step the engine.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "EnemyFireScene.h"
#include "battle/HealthPlayerController.h"
#include "battle/NGameMenu.h"
#include "foundation/AppSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "scenes/GameScenes.h"
#include "shell/ShipAssets.h"

namespace {

using engine::GameObject;

// The battle scene opened directly with the chosen ship.
class EnemyFireSceneTest : public scenes_test::EnemyFireScene {
protected:
    void OpenBattle(ShipType type) {
        StartEngine();
        const std::string name = ShipAssets::Get(type)->ShipName;
        // The choice has to be stored before the boot, because the scene is opened without a
        // hangar that could make it.
        AppSettings::SetCurrentShip(name);
        engine::SceneManager::SetBuildList(scenes::BuildList());
        engine->Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
        engine->StepFrames(1);
        HoldTheShipForFire(name);
    }
};

struct Broadside {
    int typeOfShip;
    float range;
    float side;
};

class EnemyFireShipTest : public EnemyFireSceneTest, public ::testing::WithParamInterface<ShipType> {};

// Three volleys from each class at the distances enemies fire from: the aiming ray finds the
// hull (the volleys come), and more than half of the balls strike it.
TEST_P(EnemyFireShipTest, EveryClassAimsAtTheShipAndLandsMostOfItsVolleys) {
    const Broadside cases[] = {
        {1, 40, 1},   {1, 120, -1}, {1, 200, 1},  {2, 40, -1}, {2, 120, 1},
        {2, 200, -1}, {3, 40, 1},   {3, 120, -1}, {3, 200, 1},
    };
    for (const Broadside& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "class " << c.typeOfShip << " at " << c.range << " on side " << c.side);
        ASSERT_NO_FATAL_FAILURE(OpenBattle(GetParam()));
        EngagedEnemy(c.typeOfShip, c.range, c.side);
        // A volley is three balls per class number, so three volleys are 9 balls for class 1, 18
        // for class 2 and 27 for class 3.
        const std::size_t threeVolleys = 9 * static_cast<std::size_t>(c.typeOfShip);
        FireAndLand(threeVolleys, 40);
        ASSERT_EQ(fired.size(), threeVolleys) << "the aiming ray misses the hull";
        // Doubling the hits avoids a rounded half: of 9 balls, 5 hits pass (10 > 9) and 4 fail (8
        // > 9).
        EXPECT_GT(2 * hits, static_cast<int>(fired.size()))
            << hits << " of " << fired.size() << " balls struck";
    }
}

INSTANTIATE_TEST_SUITE_P(Ships, EnemyFireShipTest,
                         ::testing::Values(ShipType::Corvette, ShipType::Shooner, ShipType::Drakar,
                                           ShipType::Frigate),
                         [](const auto& info) { return ShipAssets::Get(info.param)->ShipName; });

TEST_F(EnemyFireSceneTest, AShipThatStaysUnderFireIsSunk) {
    ASSERT_NO_FATAL_FAILURE(OpenBattle(ShipType::Corvette));
    EngagedEnemy(1, 40, 1);
    EngagedEnemy(2, 200, -1);
    const auto* health = GameObject::Find("Ship")->GetComponent<HealthPlayerController>();

    // Runs for at most 120 seconds of game time and stops at the first step that leaves no health.
    for (int frame = 0; frame < 120 / kFrame && health->currentHealth > 0; ++frame) engine->Step(kFrame);
    EXPECT_LE(health->currentHealth, 0);
    engine->StepFrames(1);
    EXPECT_EQ(NGameMenu::S().Instance->State(), NGameMenuState::Loss);
    EXPECT_NE(GameObject::Find("Canvas/Result/Loss"), nullptr);
}

}  // namespace
