#pragma once
#include <string>
#include <vector>

namespace VQConfigsParser {

// An independent copy of the build configuration.
struct VQBuildParams {
    std::string bundle;
    std::string innerID;
    std::string platform;
    std::vector<std::string> language;
    std::string payment;
    bool unlock = false;
    bool hasBanner = false;
    std::string build_type;
    bool _loaded = false;
};

}  // namespace VQConfigsParser
