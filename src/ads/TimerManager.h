#pragma once

namespace ZevaZoz::InterstitialManager {

// A deadline on real time (seconds since start-up, not slowed by pause). A new one is already
// over.
class TimerManager {
public:
    TimerManager();

    float currentTime;

    // deadline := now + seconds
    void AddTime(int seconds);
    bool TimeIsOver() const { return RestOfTime() <= 0; }
    // Seconds until the deadline; negative once it has passed.
    float RestOfTime() const;
};

}  // namespace ZevaZoz::InterstitialManager
