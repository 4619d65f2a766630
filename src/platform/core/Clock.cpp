#include "platform/core/Clock.h"

#include <thread>

namespace engine {

double RealClock::NextFrame() {
    using namespace std::chrono;
    constexpr auto frame = duration<double>(1.0 / 60.0);
    if (last_ == steady_clock::time_point{}) {
        last_ = steady_clock::now();
        return frame.count();
    }
    // Cap the frame rate at 60 so the app does not spin a core.
    const auto target = last_ + duration_cast<steady_clock::duration>(frame);
    if (steady_clock::now() < target) std::this_thread::sleep_until(target);
    const auto now = steady_clock::now();
    const double dt = duration<double>(now - last_).count();
    last_ = now;
    return dt;
}

}  // namespace engine
