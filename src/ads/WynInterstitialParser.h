#pragma once
#include <memory>
#include <vector>

#include "ads/InterstitialData.h"
#include "platform/json/JsonNode.h"

namespace ZevaZoz::InterstitialManager {

// Writes the configured cooldown intervals into the window items (offers > config >
// Interstitial > <id> > interval).
class WynInterstitialParser {
public:
    WynInterstitialParser() = delete;

    static void InitInterstitials(const std::vector<std::shared_ptr<InterstitialData>>& items,
                                  const engine::JsonNode& interstitial);
    static void InitInterstitial(InterstitialData& item, const engine::JsonNode& interstitial);
};

}  // namespace ZevaZoz::InterstitialManager
