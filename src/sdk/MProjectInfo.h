#pragma once
#include <string>
#include <vector>

#include "platform/core/RunState.h"

namespace VQConfigsParser {

// The values of "vq_project.txt" as the alternative reader leaves them, one holder per run.
struct MProjectInfo {
    struct BannerPosition {
        std::string x;
        std::string y;
    };

    std::vector<std::string> availableLanguages;
    std::vector<std::string> resolutions;
    std::string bannerMethod;
    BannerPosition bannerPosition;
    std::string orientation;
    bool _loaded = false;

    static MProjectInfo& Get() { return engine::PerRun<MProjectInfo>(); }
};

}  // namespace VQConfigsParser
