/*
 * Waits for the plugin's start-up, has a configuration loaded if none is yet, then copies the date
 * texts from PlayerPrefs into the listed bonuses. The isInitialized flag, kept per run, makes
 * later calls return at once.
 */
#include "shell/WynSubscribableBonusDateParser.h"

#include <algorithm>
#include <exception>

#include "ads/OffersConfiguration.h"
#include "platform/core/Debug.h"
#include "platform/core/Ref.h"
#include "platform/core/RunState.h"
#include "platform/json/JsonNode.h"
#include "platform/store/PlayerPrefs.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/KVTconfigsHandler.h"

using engine::PlayerPrefs;

namespace ZevaZoz::DailyBonusManager {

WynSubscribableBonusDateParser::Statics& WynSubscribableBonusDateParser::S() {
    return engine::PerRun<Statics>();
}

void WynSubscribableBonusDateParser::Start() {
    // The callback may come after this component is gone, so it holds a Ref and tests it instead
    // of using a bare this.
    engine::Ref<WynSubscribableBonusDateParser> self(this);
    CustomCode::CustomResourcesManager::isInitPlugin([self] {
        if (self) self->KvtParse();
    });
}

void WynSubscribableBonusDateParser::KvtParse() {
    if (S().isInitialized) return;
    if (KVTconfigsHandler::S().default_storage_configs_load.empty()) {
        try {
            if (local)
                GetLocalConfig();
            else
                KVTconfigsHandler::KVTConfigs();
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
            // Leaves isInitialized false, so a later call tries again.
            return;
        }
    }
    const std::string stored = PlayerPrefs::GetString(DEFAULT_STORAGE_CONFIGS_KEY, "");
    if (!stored.empty()) {
        const engine::JsonNode dates = engine::JsonNode::Parse(stored)[PROVIDER][CONFIG][CONTENTS];
        for (const auto& bonus : contents) {
            // A bonus whose id the configuration lacks keeps its date.
            if (!bonus || !bonus->shopData || !dates.HasKey(bonus->shopData->Id())) continue;
            std::string text = dates[bonus->shopData->Id()].ToString();
            // ParseExact takes exactly 16 characters, so quotation marks left around the text
            // would make it throw.
            std::erase(text, '"');
            bonus->SetReleaseDateString(text);
        }
    }
    // Set even when nothing was stored, so this run does not look again.
    S().isInitialized = true;
}

void WynSubscribableBonusDateParser::GetLocalConfig() {
    ZevaZoz::InterstitialManager::OffersConfiguration::StorePackagedDefault();
}

}  // namespace ZevaZoz::DailyBonusManager
