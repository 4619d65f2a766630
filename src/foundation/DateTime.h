#pragma once
#include <chrono>

#include "platform/core/DateLibrary.h"
#include "platform/system/DeviceClock.h"

// A calendar date and time of day to the millisecond, as a point on the system clock (the
// game's dates are UTC). Arithmetic and comparisons are std::chrono's:
// `date + std::chrono::hours{24}`, `later - earlier`, `a < b`.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// The earliest date, 0001-01-01 00:00:00.000: the default of a date that was never stored.
inline constexpr DateTime DateTimeMinValue{date::sys_days{date::year{1} / 1 / 1}};

// The device's current UTC date.
inline DateTime DateTimeUtcNow() {
    return std::chrono::floor<std::chrono::milliseconds>(engine::DeviceClock::UtcNow());
}
