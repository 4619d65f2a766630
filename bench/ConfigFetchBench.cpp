#include <benchmark/benchmark.h>

#include <string>

#include "BenchOptions.h"
#include "platform/system/Application.h"
#include "sdk/KVTconfigsHandler.h"
#include "sdk/ServerAddresses.h"
#include "support/GameServer.h"

namespace {

// One blocking fetch of the remote configuration (the packaged "app_config.json" read, the POST
// and its answer) from a server on 127.0.0.1.
void BM_BlockingConfigurationFetch(benchmark::State& state) {
    engine::test::GameServer server;
    engine::Engine run(BenchOptions());
    engine::Application::Facts().streamingAssetsPath = std::string(NB_BENCH_ASSETS_DIR) + "/StreamingAssets";
    ServerAddresses::UseOneServer(server.BaseUrl());
    for (auto _ : state) {
        if (KVTconfigsHandler::GetConfigs() != engine::test::GameServer::kConfiguration) {
            state.SkipWithError("the fetch did not bring the configuration");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BlockingConfigurationFetch)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
