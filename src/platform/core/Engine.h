#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Clock.h"

namespace engine {

enum class ClockKind { Manual, Fast, Real };

struct EngineOptions {
    std::string assetsDir;   // the app's packaged files (StreamingAssets/, Resources/)
    std::string dataDir;     // where the key-value store lives; empty: in memory only
    ClockKind clock = ClockKind::Manual;
    std::uint32_t seed = 1;
    bool echoLog = true;     // copy log lines to stderr
};

// One run of the engine. Making one starts a fresh run state (statics, objects, store);
// destroying it tears the run down. The frame order is written down once, in Frame().
class Engine {
public:
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Loads build index 0 (or `buildIndex`) at once, as the app's start does.
    void Boot(int buildIndex = 0);

    // One frame; with the manual clock, `realDelta` seconds pass (else the clock decides).
    void Frame();
    void Step(double realDelta);
    void StepFrames(int frames, double realDelta = 1.0 / 60.0);
    // Steps frames of `realDelta` until `seconds` of real time have passed.
    void StepSeconds(double seconds, double realDelta = 1.0 / 60.0);

    bool QuitRequested() const;
    // Tells components the app quits, and saves the store.
    void Shutdown();

    const EngineOptions& options() const { return options_; }

private:
    EngineOptions options_;
    std::unique_ptr<Clock> clock_;
    ManualClock* manual_ = nullptr;
    double fixedAccumulator_ = 0;
    bool shutDown_ = false;
};

}  // namespace engine
