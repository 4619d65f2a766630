#pragma once
#include <string>
#include <vector>

#include "platform/system/Application.h"

// The remote configuration's endpoints and identity: the packaged "app_config.json", the mode
// of this build, the device id and the app version of the last run.
class KVTStaticData {
public:
    KVTStaticData() = delete;

    static constexpr const char* APP_CONFIG_FILE_NAME = "app_config.json";
    static constexpr const char* UNIQUE_ID_KEY = "uniqueID";
    static constexpr const char* VERSION_APP_KEY = "vers_app";

    struct Statics {
        double url_timeOut = 10.0;  // seconds of real time for the request
        bool one_call = false;
        std::string update_version;  // "" until computed, then "true" or "false"
        std::string error_auth;
        std::string error_code_auth;
        std::string version_app = engine::Application::version();
        std::vector<std::string> listProvider;
        std::string options_wyn;
        std::string main_wyn_domain;
        std::string reserve_wyn_domain;
        std::string url_wyn = "/api/v1/get-config";
    };
    static Statics& S();

    // "live" for the build type "release", otherwise "test".
    static std::string GetMod();
    // The saved device id, or a new one that is saved (and the store flushed) first.
    static std::string GetUniqueID();
    // True when the app's version differs from the last run's; decided once per run.
    static bool UpdateVersionApp();
    // Reads "app_config.json" into the provider list, the options and the two domains. A file
    // that cannot be read throws std::runtime_error.
    static void parse_app_config();
};
