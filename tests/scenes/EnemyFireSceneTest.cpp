#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/CannonBallController.h"
#include "battle/HealthPlayerController.h"
#include "battle/NGameMenu.h"
#include "battle/PanelHealthController.h"
#include "foundation/AppSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UI.h"
#include "scenes/EnemyPrefabs.h"
#include "scenes/GameScenes.h"
#include "scenes/GunPrefabs.h"
#include "shell/ShipAssets.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60;

// The battle scene with the player's ship lying still (sails furled, heading +z) and no enemy of
// its own: the test places enemies on its beam and engages them.
class EnemyFireSceneTest : public testing_support::EngineTest {
protected:
    void OpenBattle(ShipType type) {
        StartEngine();
        const std::string name = ShipAssets::Get(type)->ShipName;
        AppSettings::SetCurrentShip(name);
        engine::SceneManager::SetBuildList(scenes::BuildList());
        engine->Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
        engine->StepFrames(1);
        engine::Destroy(GameObject::Find("EnemySpawner"));
        ASSERT_TRUE(engine::UI::Click("Canvas/Anchor"));
        engine->StepFrames(1);
        hull = GameObject::Find("Ship/" + name + "(Clone)/Hull");
        ASSERT_NE(hull, nullptr);
        hits = 0;
        fired.clear();
        PanelHealthController::S().OnNewValue.Subscribe([this](float, float) { ++hits; });
    }

    // An enemy of that class lying parallel to the player's ship on its beam (side +1 starboard,
    // -1 port), its gun group `range` off the hull, and hit once by a player ball, which engages it.
    void EngagedEnemy(int typeOfShip, float range, float side) {
        const float halfBeam = hull->GetComponent<engine::BoxCollider>()->size().x / 2;
        GameObject* enemy =
            engine::Instantiate(scenes::EnemyShipTemplate(typeOfShip), {}, engine::Quaternion::Identity());
        const float gunsOffKeel = std::abs(enemy->transform().Find("LG")->localPosition().x);
        enemy->transform().SetPosition({side * (halfBeam + range + gunsOffKeel), 0, 0});
        engine->StepFrames(1);
        GameObject* ball = engine::Instantiate(scenes::PlayerCannonBall(),
                                               enemy->transform().position() + Vector3{side * 7, 0, 0},
                                               engine::Quaternion::Identity());
        auto* body = ball->GetComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity({-side * 50, 0, 0});
    }

    // The enemies' balls in flight; each newly seen one is counted as fired.
    std::size_t EnemyBallsInFlight() {
        std::size_t flying = 0;
        for (CannonBallController* ball : engine::FindObjectsOfType<CannonBallController>()) {
            if (ball->playerTag != "Player") continue;
            ++flying;
            if (std::find(fired.begin(), fired.end(), ball->gameObject().Id()) == fired.end())
                fired.push_back(ball->gameObject().Id());
        }
        return flying;
    }

    // Steps until `balls` have been fired and every one has struck or fallen away.
    void FireAndLand(std::size_t balls, double maxSeconds) {
        for (int frame = 0; frame < maxSeconds / kFrame; ++frame) {
            engine->Step(kFrame);
            if (EnemyBallsInFlight() == 0 && fired.size() >= balls) return;
        }
    }

    GameObject* hull = nullptr;
    int hits = 0;  // enemy balls that struck the hull
    std::vector<engine::ObjectId> fired;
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
        const std::size_t threeVolleys = 9 * static_cast<std::size_t>(c.typeOfShip);
        FireAndLand(threeVolleys, 40);
        ASSERT_EQ(fired.size(), threeVolleys) << "the aiming ray misses the hull";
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

    for (int frame = 0; frame < 120 / kFrame && health->currentHealth > 0; ++frame) engine->Step(kFrame);
    EXPECT_LE(health->currentHealth, 0);
    engine->StepFrames(1);
    EXPECT_EQ(NGameMenu::S().Instance->State(), NGameMenuState::Loss);
    EXPECT_NE(GameObject::Find("Canvas/Result/Loss"), nullptr);
}

}  // namespace
