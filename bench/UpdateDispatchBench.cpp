#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchOptions.h"
#include "platform/core/GameObject.h"

namespace {

class CountingUpdate : public engine::Component {
public:
    void Update() override { ++updates; }
    long updates = 0;
};

// Overrides no per-frame callback, so the engine lists it in no phase.
class Idle : public engine::Component {};

constexpr int kObjects = 10000;

// Frame time of the all-updating run, kept so the half-idle run can print its ratio to it.
double allUpdatingFrameNs = 0;

// One frame over 10,000 objects; with half_idle, every other object's component has no Update.
void BM_UpdateDispatch(benchmark::State& state) {
    const bool halfIdle = state.range(0) != 0;
    const int updating = halfIdle ? kObjects / 2 : kObjects;
    engine::Engine run(BenchOptions());
    CountingUpdate* first = nullptr;
    for (int i = 0; i < kObjects; ++i) {
        auto* object = engine::GameObject::Create("object");
        if (halfIdle && i % 2 == 1) {
            object->AddComponent<Idle>();
        } else {
            auto* counter = object->AddComponent<CountingUpdate>();
            if (!first) first = counter;
        }
    }
    run.Step(kFrameSeconds);  // runs the Start pass, so every timed frame is a steady one

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) run.Step(kFrameSeconds);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;

    if (first->updates != state.iterations() + 1) state.SkipWithError("Update was not called once a frame");
    state.SetItemsProcessed(state.iterations() * updating);
    const double frameNs = elapsed.count() / static_cast<double>(state.iterations());
    if (!halfIdle) {
        allUpdatingFrameNs = frameNs;
    } else if (allUpdatingFrameNs > 0) {
        state.counters["vs_all_updating"] = frameNs / allUpdatingFrameNs;
    }
}
BENCHMARK(BM_UpdateDispatch)->ArgName("half_idle")->Arg(0)->Arg(1);

}  // namespace
