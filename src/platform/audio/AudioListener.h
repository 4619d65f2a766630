#pragma once
#include "platform/core/Component.h"

namespace engine {

// Where the game hears from (the first enabled listener counts), and the run's master volume
// and global pause.
class AudioListener : public Component {
public:
    // 0..1 on everything the mixer plays.
    static float volume();
    static void SetVolume(float volume);
    // Holds every source and one-shot where it is, silent, until lifted.
    static bool pause();
    static void SetPause(bool paused);

    // The enabled listener whose position counts, or null.
    static AudioListener* Current();
};

}  // namespace engine
