#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The sea's ambient sound, next to its audio source: plays from the first frame at the sound
// volume (only while sound is on), and mutes all sound and music while a full-screen ad is open.
// The mute is temporary (never saved). It remembers the settings from before the ad, however
// often the ad reports its impression, and gives them back on the close of an ad it muted for, or
// when it goes with its scene while still muting.
class EnvaironmentSound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audio;
    bool wasSound = false;
    bool wasMusic = false;
    float wasSoundValue = 0;
    float wasMusicValue = 0;

    void Start() override;
    void OnDestroy() override;

    // An interstitial is shown.
    void SoundOff();
    // The interstitial is closed.
    void SoundOn();

private:
    bool muting_ = false;
};
