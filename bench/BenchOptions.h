#pragma once
#include <string>
#include <utility>

#include "platform/core/Engine.h"

// A quiet engine run on the manual clock; the store stays in memory unless `dataDir` is given.
inline engine::EngineOptions BenchOptions(std::string dataDir = {}) {
    return engine::EngineOptions{{}, std::move(dataDir), engine::ClockKind::Manual, 1, /*echoLog*/ false};
}

inline constexpr double kFrameSeconds = 1.0 / 60.0;
