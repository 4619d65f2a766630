#pragma once
#include "ads/TimerManager.h"

namespace ZevaZoz::InterstitialManager {

// The one cooldown of the offer windows, for the run; over at start.
class InterstitialTimerManager {
public:
    InterstitialTimerManager() = delete;

    static TimerManager& currentInterstitialCoolDown();
    // Only a positive time sets the deadline (now + time), replacing any other.
    static void AddTime(int time);
    static bool TimeIsOver() { return currentInterstitialCoolDown().TimeIsOver(); }
};

}  // namespace ZevaZoz::InterstitialManager
