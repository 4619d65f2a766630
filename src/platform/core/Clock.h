#pragma once
#include <chrono>

namespace engine {

// Where a frame's real time comes from: set by hand (tests), fixed 60 frames a simulated
// second without sleeping (headless runs), or the wall clock (the app).
class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds that passed since the previous frame.
    virtual double NextFrame() = 0;
};

class ManualClock : public Clock {
public:
    void SetNextDelta(double seconds) { next_ = seconds; }
    double NextFrame() override { return next_; }

private:
    double next_ = 1.0 / 60.0;
};

class FastClock : public Clock {
public:
    double NextFrame() override { return 1.0 / 60.0; }
};

class RealClock : public Clock {
public:
    double NextFrame() override;

private:
    std::chrono::steady_clock::time_point last_{};
};

}  // namespace engine
