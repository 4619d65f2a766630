#pragma once
#include <vector>

#include "battle/NGameMenuState.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// A scene sound next to an audio source: follows the sound switch and volume, and goes quiet
// while the battle is paused or over. A clip held by the pause or cut by a temporary mute of the
// sound goes on from where it was.
class CustomAudioSource : public engine::Component {
public:
    float DelayedStart = 0;     // seconds before each play
    bool AutoPlay = false;      // play when it starts
    bool DestroyOnEnd = false;  // the object goes after one play, or on Stop
    bool MuteOnPause = true;    // paused while the battle menu is in Pause
    bool MuteOnEnd = true;      // paused while the battle is won or lost
    bool CustomLoop = false;    // play again every LoopInterval with a random clip of LoopSounds
    float LoopInterval = 0;
    std::vector<engine::AudioClipPtr> LoopSounds;

    void Play();
    void Stop();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void PlayStep();
    bool MenuMutes(NGameMenuState state) const;
    static bool MayContinue();
    void PauseForMenu();
    // A playing clip held by the menu or cut by the sound switch: remember to continue it there.
    void RememberPlace();
    void Continue();
    void OnSoundVolumeChanged();
    void OnSoundChanged();

    engine::Ref<engine::AudioSource> source_;
    float preferredVolume_ = 1;
    bool needToContinue_ = false;
    engine::AudioClipPtr heldClip_;
    float heldAt_ = 0;
};
