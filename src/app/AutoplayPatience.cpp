/*
 * Runs one wait at a time, whose first call only notes the clock and so cannot give up.
 */
#include "app/AutoplayPatience.h"

#include "platform/core/Debug.h"
#include "platform/core/Time.h"

bool AutoplayPatience::GaveUp(const std::string& what, double watched) {
    const float now = engine::Time::unscaledTime();
    // A different `what` alone does not restart the clock.
    if (!waiting_ || watched != watched_) {
        waiting_ = true;
        since_ = now;
        watched_ = watched;
        return false;
    }
    if (now - since_ < kSeconds) return false;
    engine::Debug::Log("Autoplay: gave up " + what);
    Restart();
    return true;
}
