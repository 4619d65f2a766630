/*
 * Puts a player hull beside one enemy ship per case and checks the first broadside: its side, its
 * number of balls and the damage each carries. The ship is placed without a frame, so its start
 * and first volley both fall inside the stepped wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/CannonBallController.h"
#include "platform/core/World.h"
#include "EnemyShipFixture.h"

namespace {

struct VolleyCase {
    int typeOfShip;
    float playerX;       // the player's side, in the ship's frame
    int warRotation;     // the guns' side once engaged: -1 mirrored to +x
};

class EnemyVolleyTest : public EnemyShipFixture, public ::testing::WithParamInterface<VolleyCase> {};

TEST_P(EnemyVolleyTest, BroadsideOfThreeBallsPerClassSharesTheVolleyDamage) {
    const VolleyCase& c = GetParam();
    Player({c.playerX, 0, 0});
    EnemyShip* ship = Place(c.typeOfShip, {0, 0, 0});
    const float volleyDamage = ship->damage;

    std::vector<CannonBallController*> balls;
    // The condition also stores the balls it finds, so the checks use those of the first frame
    // that has any.
    ASSERT_TRUE(StepUntil([&] { return !(balls = engine::FindObjectsOfType<CannonBallController>()).empty(); }, 10));

    EXPECT_TRUE(ship->IsFight());
    EXPECT_EQ(ship->WarRotation(), c.warRotation);
    ASSERT_EQ(balls.size(), static_cast<std::size_t>(3 * c.typeOfShip));
    for (auto* ball : balls) {
        // A ship of class 2 fires six balls, each with a sixth of the volley damage.
        EXPECT_FLOAT_EQ(ball->GetDamage(), volleyDamage / (3 * c.typeOfShip));
        // The product is positive only when ball and player have x of the same sign, which covers
        // both sides.
        EXPECT_GT(ball->transform().position().x * c.playerX, 0) << "fired from the player's side";
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, EnemyVolleyTest,
                         ::testing::Values(VolleyCase{1, 40, -1}, VolleyCase{2, -40, 1}, VolleyCase{3, 40, -1}));

}  // namespace
