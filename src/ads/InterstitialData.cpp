/*
 * Forwards the item's current interval, including one changed by SetInterval, to the shared
 * cooldown.
 */
#include "ads/InterstitialData.h"

#include "ads/InterstitialTimerManager.h"

namespace ZevaZoz::InterstitialManager {

void InterstitialData::AddTime() const { InterstitialTimerManager::AddTime(interval); }

}  // namespace ZevaZoz::InterstitialManager
