#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "BenchOptions.h"
#include "platform/core/GameObject.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaVirtualMachine.h"
#include "platform/java/MessageReceiver.h"
#include "platform/java/NativeMessages.h"

extern char** environ;

namespace {

// Runs the probe once: wall time in seconds and the child's peak resident size in MB, or a
// negative time when it failed.
std::pair<double, double> RunStartProbe(bool footprint) {
    char probe[] = NB_JVM_START_PROBE;
    char mode[] = "defaults";
    char* argv[] = {probe, footprint ? nullptr : mode, nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, probe, nullptr, nullptr, argv, environ) != 0) return {-1, 0};
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {-1, 0};
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), usage.ru_maxrss / 1024.0};
}

// A process start that boots the VM and makes the first SDK call, with the footprint options or
// the VM's defaults.
void BM_JvmStartUp(benchmark::State& state) {
    const bool footprint = state.range(0) == 1;
    static double footprintSeconds = 0, footprintMb = 0;
    double seconds = 0, peakMb = 0;
    for (auto _ : state) {
        const auto [elapsed, mb] = RunStartProbe(footprint);
        if (elapsed < 0) {
            state.SkipWithError("the start probe failed");
            return;
        }
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        peakMb = std::max(peakMb, mb);
    }
    seconds /= static_cast<double>(state.iterations());
    state.counters["peak_rss_MB"] = peakMb;
    if (footprint) {
        footprintSeconds = seconds, footprintMb = peakMb;
    } else if (footprintSeconds > 0) {
        state.counters["footprint_time_ratio"] = footprintSeconds / seconds;
        state.counters["footprint_rss_ratio"] = footprintMb / peakMb;
    }
}
BENCHMARK(BM_JvmStartUp)
    ->ArgName("footprint")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One static call with a String argument and a String result (String.valueOf), both converted
// through UTF-16, in the benchmark process's own VM.
void BM_JniStaticStringCall(benchmark::State& state) {
    const auto type = engine::JavaClass::Find("java.lang.String");
    if (!type.ok()) {
        state.SkipWithError(type.error->c_str());
        return;
    }
    const std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        const auto echoed =
            type.value.CallStaticString("valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", {text});
        if (echoed.value.size() != text.size()) {
            state.SkipWithError("the text did not come back");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JniStaticStringCall)->ArgName("chars")->Arg(16)->Arg(1024);

class CountingReceiver : public engine::Component, public engine::MessageReceiver {
public:
    bool ReceiveMessage(std::string_view, const std::string&) override {
        ++received;
        return true;
    }
    long received = 0;
};

// 1,000 messages posted, then the frame that delivers them to their object.
void BM_NativeMessagesDeliver(benchmark::State& state) {
    constexpr int kMessages = 1000;
    engine::Engine run(BenchOptions());
    auto* receiver = engine::GameObject::Create("VQEvents")->AddComponent<CountingReceiver>();
    const std::string text = R"({"bannerType":"interstitial","event":"ready"})";
    for (auto _ : state) {
        for (int i = 0; i < kMessages; ++i) engine::NativeMessages::Post("VQEvents", "onAdEvent", text);
        run.Step(kFrameSeconds);
    }
    if (receiver->received != state.iterations() * kMessages) state.SkipWithError("messages were lost");
    state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_NativeMessagesDeliver);

}  // namespace
