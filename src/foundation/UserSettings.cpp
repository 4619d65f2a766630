/*
 * Keeps the audio switches and volumes in memory for the run, with a stored copy of each.
 * ReadPrefs fills the memory from the store; after that every setter updates memory, raises its
 * event and, unless the change is temporary, writes the store. Switches and volumes differ in
 * whether the event or the write comes first.
 */
#include "foundation/UserSettings.h"

#include "foundation/KeystashHelper.h"
#include "platform/core/RunState.h"

namespace {
const std::string kSoundKey = "sound";
const std::string kMusicKey = "music";
const std::string kSoundVolumeKey = "sound_vol";
const std::string kMusicVolumeKey = "music_vol";
// With nothing stored, sound and music are on at half volume.
constexpr int kSwitchDefault = 1;
constexpr float kVolumeDefault = 0.5f;
}  // namespace

UserSettings::Statics& UserSettings::S() { return engine::PerRun<Statics>(); }

// Assigns the fields directly, so no event is raised and listeners are not told of the loaded
// values.
void UserSettings::ReadPrefs() {
    Statics& s = S();
    s.soundEnabled = IntToBool(KeystashHelper::GetInt(kSoundKey, kSwitchDefault));
    s.musicEnabled = IntToBool(KeystashHelper::GetInt(kMusicKey, kSwitchDefault));
    s.soundVolume = KeystashHelper::GetFloat(kSoundVolumeKey, kVolumeDefault);
    s.musicVolume = KeystashHelper::GetFloat(kMusicVolumeKey, kVolumeDefault);
}

void UserSettings::SetSoundEnabled(bool enabled, Change change) {
    SetSwitch(S().soundEnabled, S().SoundChanged, kSoundKey, enabled, change);
}

void UserSettings::SetMusicEnabled(bool enabled, Change change) {
    SetSwitch(S().musicEnabled, S().MusicChanged, kMusicKey, enabled, change);
}

void UserSettings::SetSoundVolume(float volume, Change change) {
    SetVolume(S().soundVolume, S().SoundVolumeChanged, kSoundVolumeKey, volume, change);
}

void UserSettings::SetMusicVolume(float volume, Change change) {
    SetVolume(S().musicVolume, S().MusicVolumeChanged, kMusicVolumeKey, volume, change);
}

// Listeners of a switch see the new value in memory while the store still holds the old one;
// a setter they call in turn is saved before this write.
void UserSettings::SetSwitch(bool& field, engine::Event<>& changed, const std::string& key, bool enabled,
                             Change change) {
    // A setter called by a listener during a temporary change counts as temporary too, whatever it
    // was passed; otherwise a mute could reach the store through it.
    const bool temporary = change == Change::TemporaryMute || S().temporaryDepth > 0;
    // There is no test for an equal value: setting the same one again still raises the event.
    field = enabled;
    Raise(changed, temporary);
    if (!temporary) KeystashHelper::SetInt(key, BoolToInt(enabled));
}

// Listeners of a volume find it saved already.
void UserSettings::SetVolume(float& field, engine::Event<>& changed, const std::string& key, float volume,
                             Change change) {
    const bool temporary = change == Change::TemporaryMute || S().temporaryDepth > 0;
    // The volume is taken as given, without clamping, so its range is up to the caller.
    field = volume;
    if (!temporary) KeystashHelper::SetFloat(key, volume);
    Raise(changed, temporary);
}

void UserSettings::Raise(engine::Event<>& changed, bool temporary) {
    // A counter rather than a flag, because raises can nest: an inner temporary change goes from 1
    // to 2 and back to 1, leaving the outer one still marked.
    if (temporary) ++S().temporaryDepth;
    changed.Raise();
    if (temporary) --S().temporaryDepth;
}
