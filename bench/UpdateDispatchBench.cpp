#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchOptions.h"
#include "PlainUpdatable.h"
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

// The middle of the timings: a loaded machine's preemptions fall on a few of them only.
double Median(std::vector<double> ns) {
    std::nth_element(ns.begin(), ns.begin() + static_cast<std::ptrdiff_t>(ns.size() / 2), ns.end());
    return ns[ns.size() / 2];
}

// Frame time of the all-updating run, kept so the half-idle run can print its ratio to it.
double allUpdatingFrameNs = 0;

// One frame over 10,000 objects; with half_idle, every other object's component has no Update.
// The all-updating run also times, beside each frame, a bare loop of as many virtual calls on
// plain objects.
void BM_UpdateDispatch(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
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
    const auto plain = PlainUpdatable::MakeCounters(halfIdle ? 0 : kObjects);
    run.Step(kFrameSeconds);  // runs the Start pass, so every timed frame is a steady one

    std::vector<double> frameNs, bareNs;
    for (auto _ : state) {
        const auto start = Clock::now();
        run.Step(kFrameSeconds);
        const auto stepped = Clock::now();
        for (const auto& p : plain) p->Update();
        const auto end = Clock::now();
        frameNs.push_back(std::chrono::duration<double, std::nano>(stepped - start).count());
        bareNs.push_back(std::chrono::duration<double, std::nano>(end - stepped).count());
        state.SetIterationTime(frameNs.back() * 1e-9);
    }

    if (first->updates != state.iterations() + 1) state.SkipWithError("Update was not called once a frame");
    if (!plain.empty() && plain.back()->updates() != state.iterations())
        state.SkipWithError("the bare loop did not run once a frame");
    state.SetItemsProcessed(state.iterations() * updating);
    const double frame = Median(frameNs);
    if (!halfIdle) {
        allUpdatingFrameNs = frame;
        state.counters["vs_bare_loop"] = frame / Median(bareNs);
    } else if (allUpdatingFrameNs > 0) {
        state.counters["vs_all_updating"] = frame / allUpdatingFrameNs;
    }
}
BENCHMARK(BM_UpdateDispatch)->ArgName("half_idle")->Arg(0)->Arg(1)->UseManualTime();

}  // namespace
