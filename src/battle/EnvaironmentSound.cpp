#include "battle/EnvaironmentSound.h"

#include "ads/Ad.h"
#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"

namespace {
constexpr auto kTemporary = UserSettings::Change::TemporaryMute;
}

void EnvaironmentSound::Start() {
    audio = GetComponent<engine::AudioSource>();
    Ad::Interstitial::Impression().Subscribe(this, &EnvaironmentSound::SoundOff);
    Ad::Interstitial::Closed().Subscribe(this, &EnvaironmentSound::SoundOn);
    if (!audio) return;
    // The volume first: a source that plays whenever it is enabled starts at it.
    audio->volume = UserSettings::SoundVolume();
    audio->SetEnabled(UserSettings::SoundEnabled());
    if (!audio->isPlaying()) audio->Play();
}

void EnvaironmentSound::OnDestroy() {
    Ad::Interstitial::Impression().Unsubscribe(this, &EnvaironmentSound::SoundOff);
    Ad::Interstitial::Closed().Unsubscribe(this, &EnvaironmentSound::SoundOn);
    if (muting_) SoundOn();
}

void EnvaironmentSound::SoundOff() {
    // A second impression before the close would otherwise remember the muted values.
    if (!muting_) {
        wasMusic = UserSettings::MusicEnabled();
        wasSound = UserSettings::SoundEnabled();
        wasMusicValue = UserSettings::MusicVolume();
        wasSoundValue = UserSettings::SoundVolume();
    }
    muting_ = true;
    UserSettings::SetMusicEnabled(false, kTemporary);
    UserSettings::SetSoundEnabled(false, kTemporary);
    UserSettings::SetSoundVolume(0, kTemporary);
    UserSettings::SetMusicVolume(0, kTemporary);
    if (audio) audio->volume = 0;
}

void EnvaironmentSound::SoundOn() {
    // A close without an impression seen here (one shown before this scene's first frame) has
    // nothing to give back: restoring the unset values would mute the game.
    if (!muting_) return;
    muting_ = false;
    UserSettings::SetSoundEnabled(wasSound, kTemporary);
    UserSettings::SetMusicEnabled(wasMusic, kTemporary);
    UserSettings::SetSoundVolume(wasSoundValue, kTemporary);
    UserSettings::SetMusicVolume(wasMusicValue, kTemporary);
    if (audio) audio->volume = wasSoundValue;
}
