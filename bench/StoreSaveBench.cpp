#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchOptions.h"
#include "foundation/KeystashHelper.h"
#include "platform/store/PlayerPrefs.h"
#include "support/TempDir.h"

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

// One saved write through the game's wrapper (a cannon hit's "damage"), into a prefs.db that
// already holds `keys` settings; each round writes the next of them.
void BM_KeystashSetInt(benchmark::State& state) {
    const long count = state.range(0);
    const testing_support::TempDir folder;
    engine::Engine run(BenchOptions(folder.path().string()));
    const auto keys = Keys("stat.", count);
    for (const auto& key : keys) engine::PlayerPrefs::SetInt(key, 0);
    if (!engine::PlayerPrefs::Save()) state.SkipWithError("filling the store failed");

    long round = 0;
    for (auto _ : state) {
        KeystashHelper::SetInt(keys[static_cast<std::size_t>(round % count)], static_cast<int>(round));
        ++round;
    }
    // Every write reached the file: a second connection reads the last one back.
    engine::KeyValueStore check;
    const long last = round - 1;
    if (!check.Open(folder.path().string()) ||
        check.GetInt(keys[static_cast<std::size_t>(last % count)], -1) != last)
        state.SkipWithError("the last write was not saved");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeystashSetInt)
    ->ArgName("keys")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseRealTime()  // the disk's flushes cost wall time, not CPU time
    ->Unit(benchmark::kMicrosecond);

}  // namespace
