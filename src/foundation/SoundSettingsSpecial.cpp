/*
 * Start and the button both go through Set, which updates the live audio settings, the saved flag
 * and the button's picture together.
 */
#include "foundation/SoundSettingsSpecial.h"

#include "foundation/UserSettings.h"
#include "platform/store/PlayerPrefs.h"

namespace {
const std::string kSoundKey = "sound";
}

// Only a stored 1 counts as on. Loading also applies the result, overwriting the current switches
// and volumes.
void SoundSettingsSpecial::Start() { Set(engine::PlayerPrefs::GetInt(kSoundKey, 0) == 1); }

void SoundSettingsSpecial::PressBtn() { Set(!isOn); }

void SoundSettingsSpecial::Set(bool on) {
    isOn = on;
    const float volume = on ? 1.0f : 0.0f;
    UserSettings::SetMusicEnabled(on);
    UserSettings::SetMusicVolume(volume);
    UserSettings::SetSoundEnabled(on);
    UserSettings::SetSoundVolume(volume);
    engine::PlayerPrefs::SetInt(kSoundKey, on ? 1 : 0);
    engine::PlayerPrefs::Save();
    if (auto* image = imBtn.Get()) image->sprite = on ? sprOn : sprOff;
}
