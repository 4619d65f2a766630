#pragma once
#include <chrono>

namespace ZevaZoz::Store {

// The period of a periodic bonus, in whole days.
struct BonusDuration {
    int days = 30;

    std::chrono::milliseconds DurationAsTimeSpan() const { return std::chrono::days{days}; }
};

}  // namespace ZevaZoz::Store
