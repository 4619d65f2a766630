#pragma once
#include <string>
#include <vector>

namespace VQConfigsParser {

// The build configuration's values; handed out as independent copies.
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
