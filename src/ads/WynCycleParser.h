#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/InterstitialCyclesData.h"
#include "ads/InterstitialData.h"
#include "ads/StartInterstitialData.h"
#include "platform/json/JsonNode.h"

namespace ZevaZoz::InterstitialManager {

// Reads the cycle versions, the start versions and the launch plan of the offer configuration.
// An id is the element's JSON text without its double quotes, so texts and bare numbers both
// name items.
class WynCycleParser {
public:
    WynCycleParser() = delete;

    using Items = std::vector<std::shared_ptr<InterstitialData>>;

    // Entry i of Cycles becomes version i with the items its ids name; unknown ids are dropped.
    static std::vector<InterstitialCyclesData> InitCycles(const Items& items, const engine::JsonNode& cycles);
    // Entry i of StartInterstitial becomes version i, without an item when its id names none.
    static std::vector<StartInterstitialData> InitStartInterstitial(const Items& items,
                                                                    const engine::JsonNode& starts);
    // The plan's cycle and start version numbers, in plan order.
    static void InitCurrentVersionOnSession(const engine::JsonNode& sessions, std::vector<int>& numberOfCycle,
                                            std::vector<int>& numberOfStartInterstitial);
    // The first item whose id is `id`, or null.
    static std::shared_ptr<InterstitialData> Interstitial(const std::string& id, const Items& items);
};

}  // namespace ZevaZoz::InterstitialManager
