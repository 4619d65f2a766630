/*
 * Throws player balls at enemy ships and follows a hit through health, damage number, statistics,
 * events, score and sinking. The fixture counts damage and death events from its subscriptions,
 * while each test places ships and steps frames until a ball has struck or a condition holds. The
 * player hull stands far off, so a fight that begins is the result of a hit. The last test sinks
 * ships by event instead of by balls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EnemyShipFixture.h"
#include "battle/DamageText.h"
#include "battle/ScoreResult.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "support/SoundEffects.h"

namespace {

using engine::Vector3;

class EnemyHitTest : public EnemyShipFixture {
protected:
    void SetUp() override {
        EnemyShipFixture::SetUp();
        Player({0, 0, -600});  // too far to engage by distance
        testing_support::AddSoundPlayer();
        EnemyShip::S().DamageTakenEventHandler.Subscribe([this](float d) { damageEvents.push_back(d); });
        EnemyShip::S().ShipDiedEventHandler.Subscribe([this] { ++deaths; });
    }

    // A ball from straight behind the ship at (0, 0, 0); it strikes the stern a few frames later.
    static engine::GameObject* BallAtStern(float damage, float x = 0) {
        // At speed 100 from 40 behind the ship's centre, the ball gets there in under 0.4 seconds,
        // or 24 frames, well within the 60 that the tests allow.
        return PlayerBall({x, 0, -40}, {0, 0, 100}, damage);
    }

    static bool Afloat(const EnemyShip& ship) {
        const auto& list = EnemyShip::S().listTEnemyShips;
        // Membership goes by game object, since the list holds references to objects and not to
        // the ship component.
        return std::any_of(list.begin(), list.end(), [&](const auto& r) { return r == &ship.gameObject(); });
    }

    std::vector<float> damageEvents;
    int deaths = 0;
};

TEST_F(EnemyHitTest, PlayerBallsHurtTheShipShowOneNumberAndStartTheFight) {
    EnemyShip* ship = Ship(2, {0, 0, 0});
    const float full = ship->GetEnemyHealth();
    ASSERT_FALSE(ship->IsFight());

    // The reference turns empty when the ball is destroyed, which is how the wait below notices
    // the hit; a raw pointer would not show it.
    engine::Ref<engine::GameObject> first = BallAtStern(12.7f);
    ASSERT_TRUE(StepUntil([&] { return !first; }, 60)) << "the ball is used up by the hit";
    engine->StepFrames(1);
    std::vector<DamageText*> numbers = engine::FindObjectsOfType<DamageText>();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0]->textMesh->text, "13") << "the first hit, rounded up, without a sign";

    engine::Ref<engine::GameObject> second = BallAtStern(12.7f, 1);
    ASSERT_TRUE(StepUntil([&] { return !second; }, 60));
    numbers = engine::FindObjectsOfType<DamageText>();
    ASSERT_EQ(numbers.size(), 1u) << "a hit within half a second adds to the same number";
    // The sum is rounded, not the parts: 12.7 + 12.7 = 25.4 becomes 26, now with a minus sign.
    EXPECT_EQ(numbers[0]->textMesh->text, "-26");

    EXPECT_FLOAT_EQ(ship->GetEnemyHealth(), full - 25.4f);
    EXPECT_EQ(damageEvents, (std::vector<float>{12.7f, 12.7f}));
    // Here each hit is cut to a whole number first, 12 + 12 = 24, although the health lost is
    // 25.4.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalDamage"), 24) << "whole units of each hit";
    EXPECT_TRUE(ship->IsFight());
    EXPECT_EQ(deaths, 0);
}

TEST_F(EnemyHitTest, KillingHitSinksTheShipOnceAndTheWreckIsGoneBelowSixty) {
    // Set by hand to one more than the ships placed, so the count drops to 1 and not to zero.
    ScoreResult::S().CountShipRemain = 2;
    const int expBefore = ScoreResult::S().experienceForSession;
    EnemyShip* ship = Ship(1, {0, 0, 0});
    int deathCallbacks = 0;
    ship->ShipDeathEventHandler = [&] { ++deathCallbacks; };

    // Five more than the health left, so a single ball is enough to kill.
    BallAtStern(ship->GetEnemyHealth() + 5);
    ASSERT_TRUE(StepUntil([&] { return ship->IsDrown(); }, 60));
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(deathCallbacks, 1);
    EXPECT_EQ(ScoreResult::S().CountShipRemain, 1);
    EXPECT_EQ(ScoreResult::S().experienceForSession, expBefore + ship->addExp);
    EXPECT_FALSE(Afloat(*ship));
    EXPECT_EQ(testing_support::OneShots(),
              (std::vector<testing_support::PlayedSound>{{"ship is destroyed", 0.5f}}));

    // A later ball meets the wreck: nothing more happens.
    const float health = ship->GetEnemyHealth();
    BallAtStern(50);
    engine->StepSeconds(1);
    EXPECT_FLOAT_EQ(ship->GetEnemyHealth(), health);
    EXPECT_EQ(damageEvents.size(), 1u);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(deathCallbacks, 1);
    EXPECT_EQ(ScoreResult::S().CountShipRemain, 1);

    // Taken as a reference because the object disappears during the wait and must not be read
    // after that.
    engine::Ref<engine::GameObject> wreck = &ship->gameObject();
    float lastHeight = 0;
    // The wreck is tested before its height is read, so lastHeight keeps the last value seen while
    // it existed. The limit of 7200 frames is two minutes of game time.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!wreck) return true;
            lastHeight = wreck->transform().position().y;
            return false;
        },
        60 * 120));
    EXPECT_LT(lastHeight, -55) << "it went down before it was removed";
}

TEST_F(EnemyHitTest, DrownAllSinksEveryShipOnce) {
    ScoreResult::S().CountShipRemain = 3;
    std::vector<EnemyShip*> ships = {Ship(1, {0, 0, 0}), Ship(2, {200, 0, 0}), Ship(3, {-200, 0, 0})};
    ASSERT_EQ(EnemyShip::S().listTEnemyShips.size(), 3u);

    EnemyShip::S().actioDrown.Raise();
    // The second raise reaches ships that are already sunk and must add no death and take nothing
    // more from the count: three ships give three deaths and zero remaining.
    EnemyShip::S().actioDrown.Raise();

    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(ScoreResult::S().CountShipRemain, 0);
    EXPECT_TRUE(EnemyShip::S().listTEnemyShips.empty());
    for (auto* ship : ships) EXPECT_TRUE(ship->IsDrown());
    EXPECT_TRUE(testing_support::OneShots().empty()) << "only a killing hit sounds the sinking";

    // Sunk ships are still objects with their handlers in place, so they are destroyed and given a
    // frame before the event is checked for leftovers.
    for (auto* ship : ships) engine::Destroy(&ship->gameObject());
    engine->StepFrames(1);
    EXPECT_FALSE(EnemyShip::S().actioDrown.HasHandlers()) << "a destroyed ship leaves the list of drowns";
}

}  // namespace
