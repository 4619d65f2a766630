/*
 * Gives the scheduler's check and the items' AddTime one shared TimerManager; zero or negative
 * times leave its deadline alone.
 */
#include "ads/InterstitialTimerManager.h"

#include "platform/core/RunState.h"

namespace ZevaZoz::InterstitialManager {

TimerManager& InterstitialTimerManager::currentInterstitialCoolDown() {
    return engine::PerRun<TimerManager>();
}

void InterstitialTimerManager::AddTime(int time) {
    if (time > 0) currentInterstitialCoolDown().AddTime(time);
}

}  // namespace ZevaZoz::InterstitialManager
