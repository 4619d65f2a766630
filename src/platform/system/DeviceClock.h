#pragma once
#include <chrono>
#include <functional>

namespace engine {

// The device's wall clock in UTC. Tests replace it for one run to put the device at a chosen
// moment; every new run reads the real clock again.
class DeviceClock {
public:
    using Source = std::function<std::chrono::system_clock::time_point()>;

    static std::chrono::system_clock::time_point UtcNow();
    // An empty source goes back to the real clock.
    static void SetSource(Source source);
};

}  // namespace engine
