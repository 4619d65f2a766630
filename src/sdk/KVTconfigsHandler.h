#pragma once
#include <cstddef>
#include <string>

#include "platform/json/JsonNode.h"

// The remote configuration: fetched once per run with a blocking POST, falling back to the
// stored copy and then to the packaged default; the choice is stored under
// "default_storage_configs" and its versions are reported to analytics.
class KVTconfigsHandler {
public:
    KVTconfigsHandler() = delete;

    static constexpr const char* DEFAULT_STORAGE_CONFIGS_KEY = "default_storage_configs";
    static constexpr const char* DEFAULT_STORAGE_CONFIG_FILE_NAME = "default_storage_config.json";
    static constexpr const char* INIT_BALANCER_EVENT = "init balancer";
    // A longer answer is a failed request: it would be stored and parsed again at every launch.
    static constexpr std::size_t MAX_ANSWER_BYTES = 1024 * 1024;

    struct Statics {
        std::string default_storage_configs_load;  // "" before the fetch, then its result or "error"
        std::string postRequestResult;             // the body of the last answer
        std::string balancer_config;               // "" or "error"
        engine::JsonNode jsonNode;                 // the stored configuration, parsed
    };
    static Statics& S();

    // The whole fetch-choose-store-report cycle, once per run; later calls return at once. A
    // packaged file that cannot be read throws std::runtime_error, and a later call tries again.
    static void KVTConfigs();
    // Reads "app_config.json", posts the request and returns the answer's body, or "error".
    static std::string GetConfigs();
    // The text of the packaged "default_storage_config.json", logged as an error when it is not a
    // configuration; a file that cannot be read throws std::runtime_error.
    static std::string PackagedDefault();

    // provider → "config" → param. All but GetParamToInt read jsonNode, so they need
    // KVTConfigs() to have run; GetParamToInt parses the stored text on each call.
    static std::string GetParamToString(const std::string& provider, const std::string& param);
    static int GetParamToInt(const std::string& provider, const std::string& param);
    static float GetParamFloat(const std::string& provider, const std::string& param);
    static bool GetParamBool(const std::string& provider, const std::string& param);
    static engine::JsonNode GetParamObject(const std::string& provider, const std::string& param);
    static engine::JsonNode GetParamJSONArray(const std::string& provider, const std::string& param);
};
