#pragma once
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// In the battle scene: mutes sound and music while the battle menu is paused and gives them
// back 0.2 s of game time after it resumes. The mute is temporary: never saved, and lifted
// when the controller goes with its scene while still muting.
class PauseSoundController : public engine::Component {
public:
    bool wasSound = false;
    bool wasMusic = false;
    float wasSoundValue = 0;
    float wasMusicValue = 0;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Watch();
    static bool MenuPaused();
    void Remember();
    void Mute();
    void Restore();

    bool muting_ = false;
};
