/*
 * Turns arrays of the offer configuration into numbered versions and the number lists that later
 * select among them. The versions point to the same item objects the caller passed in, so a change
 * to an item shows in each version that holds it. A version's number is its array position, which
 * is why both builders add an entry even when its ids match nothing.
 */
#include "ads/WynCycleParser.h"

#include <algorithm>

namespace ZevaZoz::InterstitialManager {

namespace {

std::string IdOf(const engine::JsonNode& element) {
    std::string id = element.ToString();
    std::erase(id, '"');
    return id;
}

}  // namespace

std::shared_ptr<InterstitialData> WynCycleParser::Interstitial(const std::string& id, const Items& items) {
    for (const auto& item : items)
        if (item && item->Id() == id) return item;
    return nullptr;
}

std::vector<InterstitialCyclesData> WynCycleParser::InitCycles(const Items& items,
                                                               const engine::JsonNode& cycles) {
    std::vector<InterstitialCyclesData> versions;
    const std::vector<engine::JsonNode> entries = cycles.AsArray().Children();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        InterstitialCyclesData version{static_cast<int>(i), {}};
        // Order and repeats survive: with items a and b, the ids b, x, a, a give b, a, a.
        for (const engine::JsonNode& id : entries[i].AsArray().Children())
            if (auto item = Interstitial(IdOf(id), items)) version.interstitialData.push_back(item);
        versions.push_back(std::move(version));
    }
    return versions;
}

std::vector<StartInterstitialData> WynCycleParser::InitStartInterstitial(const Items& items,
                                                                         const engine::JsonNode& starts) {
    std::vector<StartInterstitialData> versions;
    const std::vector<engine::JsonNode> entries = starts.AsArray().Children();
    // The item may be null here, so users of the result must test it.
    for (std::size_t i = 0; i < entries.size(); ++i)
        versions.push_back({static_cast<int>(i), Interstitial(IdOf(entries[i]), items)});
    return versions;
}

void WynCycleParser::InitCurrentVersionOnSession(const engine::JsonNode& sessions,
                                                 std::vector<int>& numberOfCycle,
                                                 std::vector<int>& numberOfStartInterstitial) {
    // Emptied first, so that a repeated parse replaces the plan instead of extending it.
    numberOfCycle.clear();
    numberOfStartInterstitial.clear();
    for (const engine::JsonNode& entry : sessions.AsArray().Children()) {
        // The keys are read independently, so equal positions in the two lists need not come from
        // one entry: {Cycles: 1} followed by {Cycles: 0, StartInterstitial: 2} gives 1, 0 and 2.
        if (entry.HasKey("Cycles")) numberOfCycle.push_back(entry["Cycles"].AsInt());
        if (entry.HasKey("StartInterstitial"))
            numberOfStartInterstitial.push_back(entry["StartInterstitial"].AsInt());
    }
}

}  // namespace ZevaZoz::InterstitialManager
