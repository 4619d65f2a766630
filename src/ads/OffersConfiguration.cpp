#include "ads/OffersConfiguration.h"

#include <stdexcept>

#include "platform/store/PlayerPrefs.h"
#include "sdk/PackagedText.h"

namespace ZevaZoz::InterstitialManager {

engine::JsonNode OffersConfiguration::Stored() {
    const std::string stored = engine::PlayerPrefs::GetString(DEFAULT_STORAGE_CONFIGS, "");
    if (stored.empty()) return {};
    return engine::JsonNode::Parse(stored)[OFFERS][CONFIG];
}

void OffersConfiguration::StorePackagedDefault() {
    const auto file = VQConfigsParser::ReadPackagedTextNow(DEFAULT_STORAGE_CONFIG);
    if (!file.read) throw std::runtime_error("Could not read the packaged file " + file.path);
    engine::PlayerPrefs::SetString(DEFAULT_STORAGE_CONFIGS, file.text);
    engine::PlayerPrefs::Save();
}

}  // namespace ZevaZoz::InterstitialManager
