#include "foundation/PirateMusic.h"

#include <algorithm>

#include "foundation/UserSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"

void PirateMusic::Start() {
    audio_ = GetComponent<engine::AudioSource>();
    if (!audio_) audio_ = gameObject().AddComponent<engine::AudioSource>();
    audio_->volume = UserSettings::SoundVolume();
    InvokeRepeating([this] { PlayRandomClip(); }, kFirstDelay, kInterval);
}

// Among the first four clips, or fewer when the scene gives fewer; none: nothing plays.
void PirateMusic::PlayRandomClip() {
    const int choices = std::min(kChoices, static_cast<int>(clips.size()));
    if (choices == 0) return;
    audio_->clip = clips[static_cast<std::size_t>(engine::Random::Range(0, choices))];
    audio_->Play();
}
