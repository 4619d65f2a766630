#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/InterstitialKey.h"

namespace ZevaZoz::InterstitialManager {

// The mark table: the placement keys in order. One table for the run, read from the resources
// at RESOURCE_PATH, read by every mark and switched by the offer configuration.
class MarkData {
public:
    static constexpr const char* RESOURCE_PATH = "Assetcard/Mark/MarkData";

    std::vector<InterstitialKey> InterstitialKeys;

    // The run's table, read on first use; null when the resource is missing or is not a table.
    static std::shared_ptr<MarkData> Shared();
    // A table from its JSON text ({"InterstitialKeys":[{"key":..,"isShowing":..}, ...]}); null
    // when the text is not such a table.
    static std::shared_ptr<MarkData> FromJson(const std::string& text);
};

}  // namespace ZevaZoz::InterstitialManager
