/*
 * Writes the configured switches into the table behind the shared pointer, so its other holders
 * see them; without a table or configuration nothing changes.
 */
#include "ads/WynMarkParser.h"

namespace ZevaZoz::InterstitialManager {

void WynMarkParser::InitMark(const std::shared_ptr<MarkData>& markData,
                             const engine::JsonNode& interstitialKeys) {
    if (!markData || interstitialKeys.IsNull()) return;
    for (InterstitialKey& key : markData->InterstitialKeys)
        if (interstitialKeys.HasKey(key.key)) key.isShowing = interstitialKeys[key.key].AsBool();
}

}  // namespace ZevaZoz::InterstitialManager
