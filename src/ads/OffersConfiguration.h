#pragma once
#include "platform/json/JsonNode.h"

namespace ZevaZoz::InterstitialManager {

// Where the offer configuration sits in the stored remote configuration.
class OffersConfiguration {
public:
    OffersConfiguration() = delete;

    static constexpr const char* DEFAULT_STORAGE_CONFIGS = "default_storage_configs";
    static constexpr const char* OFFERS = "offers";
    static constexpr const char* VERSION = "version";
    static constexpr const char* CONFIG = "config";
    static constexpr const char* INTERSTITIAL_KEYS = "InterstitialKeys";
    static constexpr const char* INTERSTITIAL = "Interstitial";
    static constexpr const char* CYCLES = "Cycles";
    static constexpr const char* START_INTERSTITIAL = "StartInterstitial";
    static constexpr const char* INTERSTITIAL_ON_SESSIONS = "InterstitialOnSessions";

    // offers > config of the text stored now; null when nothing (or no such member) is stored.
    static engine::JsonNode Stored();
    // Stores the packaged default configuration and saves the store; a file that cannot be read
    // throws std::runtime_error and stores nothing.
    static void StorePackagedDefault();
};

}  // namespace ZevaZoz::InterstitialManager
