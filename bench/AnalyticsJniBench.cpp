#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchOptions.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "sdk/AndroidBridge.h"
#include "sdk/EventManager.h"

namespace {

constexpr int kEvents = 10000;

// 10,000 analytics events per iteration through the started facade, the Android bridge and JNI
// into the Java stand-in (journal off): button clicks (one String), or custom events with a
// three-key data dictionary (a java.util.HashMap each).
void BM_AnalyticsEventsThroughJni(benchmark::State& state) {
    const bool withData = state.range(0) != 0;
    engine::EngineOptions options = BenchOptions();
    options.assetsDir = NB_BENCH_ASSETS_DIR;  // the facade starts once the packaged files are read
    engine::Engine run(options);
    engine::SceneManager::SetBuildList({{"bench", [] {}}});
    run.Boot(0);
    engine::GameObject::Create("Metrova")->AddComponent<Metrova::EventManager>();
    run.Step(kFrameSeconds);
    if (!Metrova::EventManager::S().Instance || !Metrova::AndroidBridge::S().eventGenerator.valid()) {
        state.SkipWithError("the analytics facade did not reach the Java class");
        return;
    }
    int failures = 0;
    const engine::Connection watch = engine::Debug::MessageReceived().Subscribe(
        [&failures](const std::string&, const std::string&, engine::LogType type) {
            failures += type == engine::LogType::Exception;
        });
    const auto data = std::make_shared<Metrova::StringDictionary>(
        Metrova::StringDictionary{{"ship", "corvette"}, {"level", "11"}, {"gold", "1000"}});
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            if (withData)
                Metrova::EventManager::LogEvent("battle_won", data);
            else
                Metrova::EventManager::ButtonClick("play");
        }
    }
    engine::Debug::MessageReceived().Unsubscribe(watch);
    if (failures > 0) state.SkipWithError("a Java call failed");
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_AnalyticsEventsThroughJni)->ArgName("with_data")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
