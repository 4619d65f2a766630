#pragma once
#include <string>

#include "platform/core/Event.h"

// The audio switches and volumes, with an event per value. They read off and 0 until
// ReadPrefs loads the saved values. Every setter raises its event and saves, changed or not:
// a switch raises before its key is written, a volume after.
class UserSettings {
public:
    UserSettings() = delete;

    struct Statics {
        bool soundEnabled = false;
        bool musicEnabled = false;
        float soundVolume = 0;
        float musicVolume = 0;
        engine::Event<> SoundChanged;
        engine::Event<> MusicChanged;
        engine::Event<> SoundVolumeChanged;
        engine::Event<> MusicVolumeChanged;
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

    static void SetSoundEnabled(bool enabled);
    static void SetMusicEnabled(bool enabled);
    // Not clamped.
    static void SetSoundVolume(float volume);
    static void SetMusicVolume(float volume);

    static bool IntToBool(int value) { return value > 0; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }

private:
    static void SetSwitch(bool& field, engine::Event<>& changed, const std::string& key, bool enabled);
    static void SetVolume(float& field, engine::Event<>& changed, const std::string& key, float volume);
};
