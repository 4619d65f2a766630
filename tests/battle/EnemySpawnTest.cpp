/*
 * Lets the spawner fill a battle and checks how many ships appear, when, where and under which
 * names. The number wanted is passed in through ScoreResult before the spawner's first frame, and
 * the result is read from the shared list of enemy ships. The same test runs for each count given
 * at the end of the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/EnemySpawnController.h"
#include "battle/ScoreResult.h"
#include "EnemyShipFixture.h"

namespace {

using engine::Quaternion;

class EnemySpawnTest : public EnemyShipFixture, public ::testing::WithParamInterface<int> {
protected:
    EnemySpawnController* Spawner() {
        auto* spawner = engine::GameObject::Create("EnemySpawn")->AddComponent<EnemySpawnController>();
        spawner->enemyShips = {scenes::EnemyShipTemplate(1), scenes::EnemyShipTemplate(2)};
        spawner->shipRotation = Quaternion::Euler(0, 30, 0);
        spawner->posXMin = -100;
        spawner->posXMax = 100;
        spawner->posZMin = 200;
        spawner->posZMax = 300;
        return spawner;
    }
};

TEST_P(EnemySpawnTest, PlacesAsManyShipsAsTheBattleCountsInTheArea) {
    const int count = GetParam();
    ScoreResult::S().CountShipRemain = count;
    Player({0, 0, -600});
    Spawner();
    // A reference to the live list, so the later checks see the ships as they are added.
    const auto& ships = EnemyShip::S().listTEnemyShips;

    engine->StepSeconds(0.05);
    ASSERT_TRUE(ships.empty()) << "the ships come 0.1 seconds after the first frame";
    ASSERT_TRUE(StepUntil([&] { return !ships.empty(); }, 10));

    ASSERT_EQ(ships.size(), static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const engine::GameObject& ship = *ships[i];
        // The running number follows the list order, starting at 0, while either template may have
        // been picked.
        const std::string suffix = "(Clone) " + std::to_string(i);
        EXPECT_TRUE(ship.name() == "EnemyShip1" + suffix || ship.name() == "EnemyShip2" + suffix) << ship.name();
        const engine::Vector3 at = ship.transform().position();
        EXPECT_EQ(at.y, 0);
        // Casting to int and back changes nothing only for a whole number, so x must fall on whole
        // units. The upper bounds are exclusive.
        EXPECT_EQ(at.x, static_cast<float>(static_cast<int>(at.x)));
        EXPECT_GE(at.x, -100);
        EXPECT_LT(at.x, 100);
        EXPECT_GE(at.z, 200);
        EXPECT_LT(at.z, 300);
        EXPECT_EQ(ship.transform().rotation(), Quaternion::Euler(0, 30, 0));
    }
    // Another second goes by to show that the spawner does not add a second batch.
    engine->StepSeconds(1);
    EXPECT_EQ(ships.size(), static_cast<std::size_t>(count)) << "once per battle";
}

INSTANTIATE_TEST_SUITE_P(Counts, EnemySpawnTest, ::testing::Values(2, 5));

}  // namespace
