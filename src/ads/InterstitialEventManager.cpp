/*
 * Keeps the hub's events in per-run state, so senders and listeners meet on one set.
 */
#include "ads/InterstitialEventManager.h"

#include "platform/core/RunState.h"

namespace ZevaZoz::InterstitialManager {

InterstitialEventManager::Statics& InterstitialEventManager::S() { return engine::PerRun<Statics>(); }

}  // namespace ZevaZoz::InterstitialManager
