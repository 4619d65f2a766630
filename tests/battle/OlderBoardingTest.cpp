#include <gtest/gtest.h>

#include "OlderBattleFixture.h"
#include "platform/core/Time.h"

namespace {

using OlderBoardingTest = OlderBattleTest;

// The bars drain at a fifth of the speed for 0.7 s of game time (3.5 s of play); the player
// outlasts a light enemy, which sinks like any other and pays the battle money.
TEST_F(OlderBoardingTest, ABoardingWonSinksTheEnemyAndPays) {
    Battle();
    Boat();
    EnemyShip* enemy = Enemy(1, {300, 0, 300});
    int sunk = 0;
    EnemyShip::S().ShipDiedEventHandler.Subscribe([&sunk] { ++sunk; });
    const int shipsLeft = ScoreResult::S().CountShipRemain;
    boat->SturmEnemy = enemy;

    boat->ShipSturm();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), BoatController::kBoardingTimeScale);
    EXPECT_FLOAT_EQ(boat->SturmPl->fillAmount, 1);
    EXPECT_FLOAT_EQ(boat->SturmEn->fillAmount, 1);  // 100 / 10 fills the whole bar
    EXPECT_TRUE(boat->SturmSprite->activeSelf());
    EXPECT_FALSE(boat->SturmButton->activeSelf());
    EXPECT_TRUE(boat->ShipSturmButton);
    EXPECT_EQ(testing_support::OneShotNames().back(), "abordage");

    const float start = engine::Time::unscaledTime();
    engine->StepSeconds(3.3);
    EXPECT_TRUE(boat->isSturm);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    ASSERT_TRUE(StepUntil([this] { return !boat->isSturm; }));
    EXPECT_NEAR(engine::Time::unscaledTime() - start, 3.5f, 0.05f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(boat->SturmSprite->activeSelf());
    EXPECT_FALSE(boat->ShipSturmButton);

    // The enemy's bar empties after 1 / 1.5 s, when the player's has lost a third.
    EXPECT_NEAR(MainScript::S().health, 66.7f, 1.5f);
    EXPECT_NEAR(boat->LifeLine->fillAmount, MainScript::S().health / 100, 1e-5f);
    EXPECT_TRUE(enemy->IsDrown());
    EXPECT_EQ(sunk, 1);
    EXPECT_EQ(ScoreResult::S().CountShipRemain, shipsLeft - 1);
    EXPECT_GE(MainScript::S().Money, 100);
    EXPECT_LT(MainScript::S().Money, 300);
    EXPECT_EQ(testing_support::OneShotNames().back(), "ship is destroyed");
}

// A boarding that empties the player's bar loses the battle at its end; the enemy keeps what it
// had left, and later hits change nothing.
TEST_F(OlderBoardingTest, ABoardingLostLosesTheBattle) {
    MainScript* battle = Battle();
    Boat();
    EnemyShip* enemy = Enemy(1, {300, 0, 300});
    MainScript::S().health = 20;
    boat->LifeLine->fillAmount = 0.2f;
    boat->SturmEnemy = enemy;

    boat->ShipSturm();
    ASSERT_TRUE(StepUntil([this] { return !boat->isSturm; }));

    EXPECT_FLOAT_EQ(MainScript::S().health, 0);
    EXPECT_NEAR(enemy->GetEnemyHealth(), 4, 0.2f);  // its bar fell 0.6 in 0.4 s
    EXPECT_FALSE(enemy->IsDrown());
    EXPECT_EQ(menu->State(), NGameMenuState::Loss);
    EXPECT_TRUE(score->IsResultDecided());
    EXPECT_TRUE(boat->isDrown);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(testing_support::OneShotNames().back(), "game loose");

    battle->Crash(10);
    EXPECT_FLOAT_EQ(MainScript::S().health, 0);
}

}  // namespace
