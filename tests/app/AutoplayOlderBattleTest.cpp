#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/AutoplayDriver.h"
#include "battle/BoatController.h"
#include "battle/EnemyShip.h"
#include "battle/MainScript.h"
#include "platform/core/GameObject.h"
#include "shell/CustomLevelLoader.h"
#include "shell/NMenu.h"
#include "support/AdDeviceScope.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;

// The driver in the older branch's battle, opened as the runner's --scene opens it and looked at
// from its first frame on; one enemy is placed where the test wants it, the other far off.
class AutoplayOlderBattleTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartApp();
        ASSERT_TRUE(StepUntil([] { return InScene("menu") && NMenu::S().InitComplete; }));
        CustomLevelLoader::LoadLevel("Loca_2");
        // Placed, and through their first frame, which gives them their health.
        ASSERT_TRUE(PlayUntil(
            [] {
                return InScene("Loca_2") && EnemyShip::S().listTEnemyShips.size() == 2 &&
                       Enemy(0).GetEnemyHealth() > 0;
            },
            1200));
        ship = GameObject::Find("Ship");
        boat = ship->GetComponent<BoatController>();
        Enemy(1).transform().SetPosition({2000, 0, 4000});
    }

    // Off the ship's beam, to starboard for a positive distance.
    void PlaceAbeam(EnemyShip& enemy, float distance) const {
        const engine::Transform& hull = ship->transform();
        enemy.transform().SetPosition(hull.position() + hull.right() * distance);
    }
    static EnemyShip& Enemy(std::size_t i) {
        return *EnemyShip::S().listTEnemyShips.at(i)->GetComponent<EnemyShip>();
    }
    // Steps frames, the driver looking at each, until `done` holds or `frames` have passed.
    bool PlayUntil(const std::function<bool()>& done, int frames) {
        return StepUntil(
            [&] {
                driver.AfterFrame();
                return done();
            },
            frames);
    }

    testing_support::AdDeviceScope noAds{"none"};
    AutoplayDriver driver{1, false, "Loca_2"};
    GameObject* ship = nullptr;
    BoatController* boat = nullptr;
};

// Too weak to board, the ship fires the side that faces the enemy until its balls hit, and goes
// back to the centre once no enemy bears.
struct Abeam {
    const char* side;
    float x;
};
class AutoplayOlderBroadsideTest : public AutoplayOlderBattleTest,
                                   public testing::WithParamInterface<Abeam> {};

TEST_P(AutoplayOlderBroadsideTest, FiresTheSideFacingTheEnemyAndDeclinesABoardingItCannotAfford) {
    const bool port = GetParam().x < 0;
    // Any boarding would leave less than a quarter of the full health.
    MainScript::S().health = MainScript::S().maxHealth / 4;
    EnemyShip& enemy = Enemy(0);
    PlaceAbeam(enemy, GetParam().x);
    const float full = enemy.GetEnemyHealth();
    bool offered = false, boarded = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            offered = offered || Shows("Canvas/SturmButton");
            boarded = boarded || boat->isSturm;
            return enemy.GetEnemyHealth() < full;
        },
        60 * 10));
    EXPECT_EQ(boat->isLEFT, port);
    EXPECT_EQ(boat->isRIGHT, !port);
    EXPECT_TRUE(offered);
    EXPECT_FALSE(boarded);

    enemy.transform().SetPosition({-3000, 0, -3000});
    EXPECT_TRUE(PlayUntil([&] { return boat->isCENTR; }, 10));
    EXPECT_FALSE(Shows("Canvas/FireButton"));
}

INSTANTIATE_TEST_SUITE_P(Sides, AutoplayOlderBroadsideTest,
                         testing::Values(Abeam{"port", -50}, Abeam{"starboard", 50}),
                         [](const auto& info) { return std::string(info.param.side); });

// With the health to spare, the driver boards the engaged enemy alongside, which sinks.
TEST_F(AutoplayOlderBattleTest, BoardsAnEnemyAlongsideWhenTheHealthAllows) {
    EnemyShip& enemy = Enemy(0);
    PlaceAbeam(enemy, -50);
    ASSERT_TRUE(PlayUntil([&] { return boat->isSturm; }, 60 * 5));
    EXPECT_TRUE(PlayUntil([&] { return enemy.IsDrown(); }, 60 * 10));
    EXPECT_LT(MainScript::S().health, MainScript::S().maxHealth);
    EXPECT_GT(MainScript::S().health, 0.25f * MainScript::S().maxHealth);
}

}  // namespace
