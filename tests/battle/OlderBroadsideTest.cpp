#include <gtest/gtest.h>

#include <string>

#include "OlderBattleFixture.h"
#include "battle/BusterBihaviour.h"
#include "battle/CannonBallController.h"
#include "battle/CoreBih.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {

using OlderBroadsideTest = OlderBattleTest;

int BallsOnLayer(int layer) {
    int count = 0;
    for (const CoreBih* ball : engine::FindObjectsOfType<CoreBih>())
        count += ball->gameObject().layer() == layer;
    return count;
}

// Every ball, extras included, takes a core; the centre and an empty stock fire nothing.
TEST_F(OlderBroadsideTest, EachBallOfTheChosenSideTakesACore) {
    struct Case {
        const char* name;
        const char* side;
        int coresPerShot;
        int coresCount;
        int balls;
        int farLayer;  // balls put on layer 17: the right side's last of each gun
    };
    const Case cases[] = {
        {"left, two extra", "left", 2, 100, 12, 0}, {"right, two extra", "right", 2, 100, 12, 4},
        {"left, none extra", "left", 0, 100, 4, 0}, {"right, none extra", "right", 0, 100, 4, 4},
        {"centre", "centre", 2, 100, 0, 0},         {"no cores", "left", 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        Boat();
        MainScript::S().CoresPerShot = c.coresPerShot;
        MainScript::S().CoresCount = c.coresCount;
        const std::string side = c.side;
        if (side == "left") boat->SelectLeft(DirectionAttack::Left);
        if (side == "right") boat->SelectRight(DirectionAttack::Right);

        boat->ShipAtack();

        EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<CoreBih>().size()), c.balls);
        EXPECT_EQ(MainScript::S().CoresCount, c.coresCount - c.balls);
        EXPECT_EQ(BallsOnLayer(17), c.farLayer);
        EXPECT_EQ(boat->isAtack, c.balls > 0);
        if (c.balls > 0) {
            EXPECT_EQ(boat->textCoresCountLabel->text, std::to_string(c.coresCount - c.balls));
            EXPECT_EQ(testing_support::OneShotNames().back(),
                      c.coresPerShot > 0 ? "shoot from many canons" : "canon shoot");
        }
    }
}

// A side shows the fire button and the centre hides it; after the loss a side leaves it as it is.
TEST_F(OlderBroadsideTest, TheSideButtonsOfferTheFireButtonUntilTheLoss) {
    Boat();
    boat->SelectLeft(DirectionAttack::Left);
    EXPECT_TRUE(boat->FireSprite->activeSelf());
    boat->SelectCentr(DirectionAttack::Center);
    EXPECT_FALSE(boat->FireSprite->activeSelf());
    boat->SelectRight(DirectionAttack::Right);
    EXPECT_TRUE(boat->FireSprite->activeSelf());

    menu->OnLost();
    boat->SelectLeft(DirectionAttack::Left);
    EXPECT_TRUE(boat->FireSprite->activeSelf());
    boat->SelectCentr(DirectionAttack::Center);
    boat->SelectRight(DirectionAttack::Right);
    EXPECT_FALSE(boat->FireSprite->activeSelf());
    EXPECT_TRUE(boat->isRIGHT);
}

// The ship's damage and the booster's are split over the left guns, and the booster is used up.
TEST_F(OlderBroadsideTest, EveryBallCarriesItsShareOfTheDamage) {
    StartRun();
    BusterBihaviour::S().statBustDamage = 4;
    Boat();
    EXPECT_FLOAT_EQ(boat->damage, 6);
    EXPECT_EQ(BusterBihaviour::S().statBustDamage, 0);
    boat->SelectRight(DirectionAttack::Right);
    boat->ShipAtack();
    const auto balls = engine::FindObjectsOfType<CoreBih>();
    ASSERT_EQ(balls.size(), static_cast<std::size_t>(kGuns));  // one ball a gun, no extras
    for (const CoreBih* ball : balls) {
        EXPECT_FLOAT_EQ(ball->GetDamage(), 6);
        EXPECT_FLOAT_EQ(ball->GetComponent<CannonBallController>()->GetDamage(), 6);  // what the enemies read
    }
}

// The fire button fills at reload speed x 0.2 a second; until it is full no broadside fires.
TEST_F(OlderBroadsideTest, TheReloadFillsTheFireButtonAndHoldsTheNextBroadside) {
    Boat();
    boat->SelectLeft(DirectionAttack::Left);
    boat->ShipAtack();
    EXPECT_NEAR(boat->imFireButton->fillAmount, 0, 0.01f);  // emptied, and this frame's share back
    const float firedAt = engine::Time::time();
    engine->StepSeconds(1);
    EXPECT_NEAR(boat->imFireButton->fillAmount, 0.3f, 0.02f);
    const int cores = MainScript::S().CoresCount;
    boat->ShipAtack();
    EXPECT_EQ(MainScript::S().CoresCount, cores);

    ASSERT_TRUE(StepUntil([this] { return !boat->isAtack; }));
    EXPECT_NEAR(engine::Time::time() - firedAt, 1 / 0.3f, 0.05f);
    boat->ShipAtack();
    EXPECT_EQ(MainScript::S().CoresCount, cores - kGuns);
}

// A broadside at a ship abeam at the range where the enemies engage hits it.
TEST_F(OlderBroadsideTest, ABroadsideHitsAnEnemyAbeam) {
    Boat();
    int hits = 0;
    EnemyShip::S().DamageTakenEventHandler.Subscribe([&hits](float) { ++hits; });
    EnemyShip* enemy = Enemy(1, {-50, 0, 0});
    boat->SelectLeft(DirectionAttack::Left);
    boat->ShipAtack();
    engine->StepSeconds(1);
    EXPECT_GE(hits, 3);
    EXPECT_LT(enemy->GetEnemyHealth(), 100);
}

}  // namespace
