#pragma once
#include <memory>

#include "ads/MarkData.h"
#include "platform/json/JsonNode.h"

namespace ZevaZoz::InterstitialManager {

// Switches the mark table's placement keys as the configuration says (offers > config >
// InterstitialKeys > <key>: true or false); keys it does not name keep their value.
class WynMarkParser {
public:
    WynMarkParser() = delete;

    static void InitMark(const std::shared_ptr<MarkData>& markData, const engine::JsonNode& interstitialKeys);
};

}  // namespace ZevaZoz::InterstitialManager
