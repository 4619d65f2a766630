/*
 * One routine, started once, waits, reads the remaining ship count a single time and creates all
 * the copies without pausing, so later changes to that count add or remove nothing.
 */
#include "battle/EnemySpawnController.h"

#include <string>

#include "battle/ScoreResult.h"
#include "platform/math/Random.h"

namespace {
constexpr double kSpawnDelay = 0.1;
}  // namespace

void EnemySpawnController::Start() { StartCoroutine(Spawn()); }

engine::Routine EnemySpawnController::Spawn() {
    co_await engine::Seconds(kSpawnDelay);
    const int count = ScoreResult::S().CountShipRemain;
    for (int i = 0; i < count; ++i) {
        // The integer range excludes its upper bound: three templates give 0, 1 or 2.
        const int kind = engine::Random::Range(0, static_cast<int>(enemyShips.size()));
        const int x = engine::Random::Range(posXMin, posXMax);
        const int z = engine::Random::Range(posZMin, posZMax);
        engine::GameObject* ship = engine::Instantiate(
            enemyShips[kind], {static_cast<float>(x), 0, static_cast<float>(z)}, shipRotation);
        ship->SetName(ship->name() + " " + std::to_string(i));
    }
}
