/*
 * Takes the time from the source function held in the run's state, or from the system clock while
 * that function is empty, as it is at the start of a run.
 */
#include "platform/system/DeviceClock.h"

#include <utility>

#include "platform/core/RunState.h"

namespace engine {

namespace {
struct DeviceClockState {
    DeviceClock::Source source;
};
}  // namespace

std::chrono::system_clock::time_point DeviceClock::UtcNow() {
    const auto& source = PerRun<DeviceClockState>().source;
    return source ? source() : std::chrono::system_clock::now();
}

void DeviceClock::SetSource(Source source) { PerRun<DeviceClockState>().source = std::move(source); }

}  // namespace engine
