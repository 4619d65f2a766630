#include <benchmark/benchmark.h>

#include "BenchOptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double kPhysicsStep = 0.02;  // the engine's fixed step: one physics step per frame

// One frame of the battle scene "Loca_1" holding exactly one physics step, with the spawned
// ship under sail.
void BM_BattlePhysicsStep(benchmark::State& state) {
    engine::Engine run(BenchOptions());
    engine::SceneManager::SetBuildList(scenes::BuildList());
    run.Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
    run.StepFrames(120, kPhysicsStep);  // spawned, sails set, under way
    const engine::GameObject* ship = engine::GameObject::Find("Ship");
    const auto* body = ship ? ship->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body || ship->transform().childCount() == 0) {
        state.SkipWithError("the battle scene spawned no ship");
        return;
    }
    const float before = body->transform().position().z;

    for (auto _ : state) run.Step(kPhysicsStep);

    if (body->transform().position().z <= before) state.SkipWithError("the ship did not sail on");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BattlePhysicsStep);

}  // namespace
