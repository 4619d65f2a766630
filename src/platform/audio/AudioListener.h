#pragma once

namespace engine {

// The global audio pause: while it is on, no sound plays.
class AudioListener {
public:
    AudioListener() = delete;

    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
