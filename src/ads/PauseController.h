#pragma once
#include "platform/core/Routine.h"

namespace VQEvents {

// Freezes the game (time scale 0 and the global audio pause) while an interstitial is open, and
// restores what was there before when it closes.
class PauseController {
public:
    PauseController() = delete;

    struct Statics {
        bool needToPause = false;  // an interstitial is open: the game stays frozen
        bool previousAudioListenerPauseState = false;
        float previousTimeScale = 1;
    };
    static Statics& S();

    // Follows the interstitial's impression and close.
    static void Init();
    static void PauseApp();
    static void ResumeApp();
    // Once a frame until the interstitial closes: freezes the game again when something (a
    // scene load) has set the time scale back.
    static engine::Routine SetPauseIfNecessery();
};

}  // namespace VQEvents
