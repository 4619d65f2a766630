#pragma once
#include "sdk/VQBuildParams.h"

namespace VQConfigsParser {

// The values of "vq_builds.txt" for the whole run; written only by the configuration reader.
struct VQBuildParamsInside : VQBuildParams {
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

    // The run's holder.
    static VQBuildParamsInside& Get();
};

}  // namespace VQConfigsParser
