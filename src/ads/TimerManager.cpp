#include "ads/TimerManager.h"

#include "platform/core/Time.h"

namespace ZevaZoz::InterstitialManager {

TimerManager::TimerManager() : currentTime(engine::Time::realtimeSinceStartup()) {}

void TimerManager::AddTime(int seconds) {
    currentTime = engine::Time::realtimeSinceStartup() + static_cast<float>(seconds);
}

float TimerManager::RestOfTime() const { return currentTime - engine::Time::realtimeSinceStartup(); }

}  // namespace ZevaZoz::InterstitialManager
