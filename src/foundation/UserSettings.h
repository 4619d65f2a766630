#pragma once
#include <string>

#include "platform/core/Event.h"

// The audio switches and volumes, with an event per value. They read off and 0 until
// ReadPrefs loads the saved values. Every setter raises its event and saves, changed or not:
// a switch raises before its key is written, a volume after. Temporary mutes (while paused,
// around ads) change the values and raise the events but are never saved, and neither is
// anything a listener sets in answer to one: an app killed during a mute starts the next run
// with the player's own settings.
class UserSettings {
public:
    UserSettings() = delete;

    enum class Change { PlayerChoice, TemporaryMute };

    struct Statics {
        bool soundEnabled = false;
        bool musicEnabled = false;
        float soundVolume = 0;
        float musicVolume = 0;
        engine::Event<> SoundChanged;
        engine::Event<> MusicChanged;
        engine::Event<> SoundVolumeChanged;
        engine::Event<> MusicVolumeChanged;
        int temporaryDepth = 0;  // inside the events of a temporary change
    };
    static Statics& S();

    static bool SoundEnabled() { return S().soundEnabled; }
    static bool MusicEnabled() { return S().musicEnabled; }
    static float SoundVolume() { return S().soundVolume; }
    static float MusicVolume() { return S().musicVolume; }

    static engine::Event<>& SoundChanged() { return S().SoundChanged; }
    static engine::Event<>& MusicChanged() { return S().MusicChanged; }
    static engine::Event<>& SoundVolumeChanged() { return S().SoundVolumeChanged; }
    static engine::Event<>& MusicVolumeChanged() { return S().MusicVolumeChanged; }

    // Loads "sound", "music" (default 1, on when above 0), "sound_vol", "music_vol" (default
    // 0.5). Raises nothing.
    static void ReadPrefs();

    static void SetSoundEnabled(bool enabled, Change change = Change::PlayerChoice);
    static void SetMusicEnabled(bool enabled, Change change = Change::PlayerChoice);
    // Not clamped.
    static void SetSoundVolume(float volume, Change change = Change::PlayerChoice);
    static void SetMusicVolume(float volume, Change change = Change::PlayerChoice);

    static bool IntToBool(int value) { return value > 0; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }

private:
    static void SetSwitch(bool& field, engine::Event<>& changed, const std::string& key, bool enabled,
                          Change change);
    static void SetVolume(float& field, engine::Event<>& changed, const std::string& key, float volume,
                          Change change);
    // Raises `changed`; what its listeners set is temporary too when this change is.
    static void Raise(engine::Event<>& changed, bool temporary);
};
