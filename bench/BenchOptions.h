#pragma once
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "sdk/ServerAddresses.h"

// A quiet engine run on the manual clock; the store stays in memory unless `dataDir` is given.
inline engine::EngineOptions BenchOptions(std::string dataDir = {}) {
    return engine::EngineOptions{{}, std::move(dataDir), engine::ClockKind::Manual, 1, /*echoLog*/ false};
}

inline constexpr double kFrameSeconds = 1.0 / 60.0;

// Points the game's servers at a closed port on this machine, so a benchmark that opens the menu
// never reaches out for the remote configuration or the network date. Call it after the engine
// run is made (the addresses are per run).
inline void KeepServersLocal() { ServerAddresses::UseOneServer("http://127.0.0.1:1"); }
