#pragma once
#include <string>
#include <vector>

#include "platform/core/RunState.h"

namespace VQConfigsParser {

// The values of "vq_builds.txt" as the alternative reader leaves them, one holder per run.
struct MBuildParams {
    std::string bundle;
    std::string innerID;
    std::string platform;
    std::vector<std::string> language;
    std::string payment;
    bool unlock = false;
    bool hasBanner = false;
    bool _loaded = false;

    static MBuildParams& Get() { return engine::PerRun<MBuildParams>(); }
};

}  // namespace VQConfigsParser
