#pragma once
#include <string>
#include <vector>

namespace VQConfigsParser {

// The values of "vq_builds.txt" for the whole run; written only by the configuration reader.
struct VQBuildParamsInside {
    static constexpr const char* VQ_BUILDS_FILE_NAME = "vq_builds.txt";
    static constexpr const char* BUILD_PARAMS_KEY = "build_params";
    static constexpr const char* BUNDLE_KEY = "bundle";
    static constexpr const char* INNER_ID_KEY = "innerID";
    static constexpr const char* PLATFORM_KEY = "platform";
    static constexpr const char* LANGUAGE_KEY = "language";
    static constexpr const char* PAYMENT_KEY = "payment";
    static constexpr const char* UNLOCK_KEY = "unlock";
    static constexpr const char* HAS_BANNER_KEY = "has_banner";
    static constexpr const char* BUILD_TYPE_KEY = "build_type";

    std::string bundle;
    std::string innerID;
    std::string platform;
    std::vector<std::string> language;
    std::string payment;
    bool unlock = false;
    bool hasBanner = false;
    std::string build_type;
    bool _loaded = false;

    // The run's holder.
    static VQBuildParamsInside& Get();
};

}  // namespace VQConfigsParser
