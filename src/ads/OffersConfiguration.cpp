#include "ads/OffersConfiguration.h"

#include "platform/store/PlayerPrefs.h"
#include "sdk/KVTconfigsHandler.h"

namespace ZevaZoz::InterstitialManager {

engine::JsonNode OffersConfiguration::Stored() {
    const std::string stored = engine::PlayerPrefs::GetString(DEFAULT_STORAGE_CONFIGS, "");
    if (stored.empty()) return {};
    return engine::JsonNode::Parse(stored)[OFFERS][CONFIG];
}

void OffersConfiguration::StorePackagedDefault() {
    engine::PlayerPrefs::SetString(DEFAULT_STORAGE_CONFIGS, KVTconfigsHandler::PackagedDefault());
    engine::PlayerPrefs::Save();
}

}  // namespace ZevaZoz::InterstitialManager
