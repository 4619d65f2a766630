#include <benchmark/benchmark.h>

#include "BenchOptions.h"
#include "app/AutoplayDriver.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/GameScenes.h"

namespace {

// One whole battle of ten enemies (the fourth battle has ten) played by the autoplay driver
// from the menu to its result, on the manual clock at 60 frames a second; reports the game time
// it covered and how many game seconds one real second plays.
void BM_AutoplayBattleTenEnemies(benchmark::State& state) {
    double gameSeconds = 0;
    for (auto _ : state) {
        engine::EngineOptions options = BenchOptions();
        options.assetsDir = NB_BENCH_ASSETS_DIR;  // the start-up reads the packaged files
        engine::Engine run(options);
        engine::PlayerPrefs::SetInt("countStart", 3);
        KeepServersLocal();
        scenes::InstallGame();
        run.Boot(0);
        AutoplayDriver driver(1, /*shop*/ false);
        const double start = engine::Time::unscaledTime();
        for (int frame = 0; frame < 60 * 60 * 30 && !driver.Done(); ++frame) {
            run.Step(kFrameSeconds);
            driver.AfterFrame();
        }
        gameSeconds += engine::Time::unscaledTime() - start;
        if (!driver.Done()) state.SkipWithError("no result within 30 game minutes");
    }
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["game_s_per_real_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayBattleTenEnemies)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
