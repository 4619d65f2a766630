#pragma once

namespace engine {

// The device's hand-held features. Nothing vibrates on the desktop: each request is counted for
// the runner and tests.
class Handheld {
public:
    static void Vibrate();
    // Vibrations requested in this run.
    static int vibrationCount();
};

}  // namespace engine
