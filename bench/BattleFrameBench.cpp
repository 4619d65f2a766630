#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchOptions.h"
#include "battle/EnemyShip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/GameScenes.h"

namespace {

// A battle of ten enemies (the fourth battle has ten), all brought within engaging distance of
// the player so that every one of them steers, aims and fires; one frame of it per iteration.
void BM_BattleFrameTenEnemiesEngaged(benchmark::State& state) {
    engine::Engine run(BenchOptions());
    engine::PlayerPrefs::SetInt("countStart", 3);
    engine::SceneManager::SetBuildList(scenes::BuildList());
    run.Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
    run.StepFrames(30, kFrameSeconds);  // the enemies are placed 0.1 s in
    const engine::GameObject* ship = engine::GameObject::Find("Ship");
    auto enemies = engine::FindObjectsOfType<EnemyShip>();
    if (!ship || enemies.size() != 10) {
        state.SkipWithError("the battle did not place ten enemies");
        return;
    }
    const engine::Vector3 centre = ship->transform().position();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(enemies.size());
        enemies[i]->transform().root().SetPosition(centre + engine::Vector3{std::cos(angle), 0, std::sin(angle)} * 50);
    }
    run.StepFrames(10, kFrameSeconds);
    for (auto _ : state) run.Step(kFrameSeconds);
    int engaged = 0;
    for (EnemyShip* enemy : engine::FindObjectsOfType<EnemyShip>()) engaged += enemy->IsFight() ? 1 : 0;
    state.counters["engaged"] = engaged;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattleFrameTenEnemiesEngaged);

}  // namespace
