/*
 * Looks up each item's entry by its id and writes the interval straight into the shared item, so
 * other holders of that item see the new value.
 */
#include "ads/WynInterstitialParser.h"

namespace ZevaZoz::InterstitialManager {

void WynInterstitialParser::InitInterstitials(const std::vector<std::shared_ptr<InterstitialData>>& items,
                                              const engine::JsonNode& interstitial) {
    if (interstitial.IsNull() || items.empty()) return;
    for (const auto& item : items)
        if (item) InitInterstitial(*item, interstitial);
}

void WynInterstitialParser::InitInterstitial(InterstitialData& item, const engine::JsonNode& interstitial) {
    const engine::JsonNode entry = interstitial[item.Id()];
    // An entry without an interval leaves the item's current one in place.
    if (entry.HasKey("interval")) item.SetInterval(entry["interval"].AsInt());
}

}  // namespace ZevaZoz::InterstitialManager
