#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "shell/SubscribableBonusItem.h"

namespace ZevaZoz::DailyBonusManager {

// Sets the release dates of the listed bonuses from the stored configuration, once per run,
// after the SDK start-up: offers > config > Contents holds a date text per item id.
class WynSubscribableBonusDateParser : public engine::Component {
public:
    static constexpr const char* DEFAULT_STORAGE_CONFIG_FILE_NAME = "default_storage_config.json";
    static constexpr const char* DEFAULT_STORAGE_CONFIGS_KEY = "default_storage_configs";
    static constexpr const char* PROVIDER = "offers";
    static constexpr const char* CONFIG = "config";
    static constexpr const char* CONTENTS = "Contents";

    bool local = false;  // read the packaged default instead of fetching the remote configuration
    std::vector<std::shared_ptr<SubscribableBonusItem>> contents;

    struct Statics {
        bool isInitialized = false;
    };
    static Statics& S();
    static bool IsInitialized() { return S().isInitialized; }

    // The parse; a packaged file that cannot be read is logged and leaves the dates unchanged.
    virtual void KvtParse();
    // Stores the packaged default configuration; a file that cannot be read throws
    // std::runtime_error.
    void GetLocalConfig();

    void Start() override;
};

}  // namespace ZevaZoz::DailyBonusManager
