#include <benchmark/benchmark.h>

#include "BenchOptions.h"
#include "platform/core/GameObject.h"

namespace {

// Owns the routines; takes part in no frame phase itself.
class RoutineHost : public engine::Component {};

constexpr int kRoutines = 10000;

engine::Routine CountFrames(long& resumes) {
    while (true) {
        co_await engine::NextFrame();
        ++resumes;
    }
}

// One frame in which 10,000 routines each resume once and wait for the next frame again.
void BM_RoutineResume(benchmark::State& state) {
    engine::Engine run(BenchOptions());
    auto* host = engine::GameObject::Create("host")->AddComponent<RoutineHost>();
    long resumes = 0;
    for (int i = 0; i < kRoutines; ++i) host->StartCoroutine(CountFrames(resumes));

    for (auto _ : state) run.Step(kFrameSeconds);

    if (resumes != state.iterations() * kRoutines) state.SkipWithError("a routine did not resume once a frame");
    state.SetItemsProcessed(state.iterations() * kRoutines);
}
BENCHMARK(BM_RoutineResume);

}  // namespace
