#include <benchmark/benchmark.h>

#include "BenchOptions.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"

namespace {

bool PlayOffered() {
    const engine::Button* play = engine::UI::FindButton("Canvas/Play");
    return play && play->IsInteractable();
}

// The menu with the hangar open on its ship: the camera has arrived, the ship models bob, the
// wallet and the panels wait; one frame of it per iteration.
void BM_MenuFrameHangarOpen(benchmark::State& state) {
    engine::EngineOptions options = BenchOptions();
    options.assetsDir = NB_BENCH_ASSETS_DIR;  // the start-up reads the packaged files
    engine::Engine run(options);
    KeepServersLocal();
    scenes::InstallGame();
    run.Boot(0);
    for (int frame = 0; frame < 600 && !PlayOffered(); ++frame) run.Step(kFrameSeconds);
    if (!PlayOffered() || !engine::GameObject::Find("Canvas/OpenShipPanel")) {
        state.SkipWithError("the hangar did not open on a bought ship");
        return;
    }
    for (auto _ : state) run.Step(kFrameSeconds);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MenuFrameHangarOpen);

}  // namespace
