#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// A scene sound next to an audio source: follows the sound switch and volume, and goes quiet
// while the battle is paused or over.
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
    void PauseForMenu();
    void OnSoundVolumeChanged();
    void OnSoundChanged();

    engine::Ref<engine::AudioSource> source_;
    float preferredVolume_ = 1;
    bool needToContinue_ = false;
};
