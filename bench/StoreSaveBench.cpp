#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchOptions.h"
#include "support/TempDir.h"
#include "platform/store/PlayerPrefs.h"

namespace {

std::vector<std::string> Keys(const std::string& prefix, long count) {
    std::vector<std::string> keys;
    for (long i = 0; i < count; ++i) keys.push_back(prefix + std::to_string(i));
    return keys;
}

// N int and N string settings changed, then one Save into prefs.db in a temp folder.
void BM_StoreSetSave(benchmark::State& state) {
    const long count = state.range(0);
    const testing_support::TempDir folder;  // outlives the run, which closes the file first
    engine::Engine run(BenchOptions(folder.path().string()));
    const auto intKeys = Keys("score.", count);
    const auto textKeys = Keys("name.", count);

    int round = 0;
    for (auto _ : state) {
        ++round;
        const std::string text = "captain " + std::to_string(round);
        for (long i = 0; i < count; ++i) {
            engine::PlayerPrefs::SetInt(intKeys[i], round);
            engine::PlayerPrefs::SetString(textKeys[i], text);
        }
        if (!engine::PlayerPrefs::Save()) {
            state.SkipWithError("Save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * count);
}
BENCHMARK(BM_StoreSetSave)->ArgName("N")->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
