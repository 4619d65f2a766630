#pragma once
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

class CustomMusicSource;

// The background music, one player for the whole run (the first instance wins). It draws
// tracks at random from the packaged music, plays each as a copy of its track template, chains
// them, and switches between menu and game music on the SDK facade's new-scene event.
class MusicPlayer : public engine::Component {
public:
    enum class MusicMode { None = 0, Menu = 1, Game = 2 };

    struct Statics {
        engine::Ref<MusicPlayer> Instance;
    };
    static Statics& S();

    // Settings, as the scene sets them.
    engine::Prefab TrackMoldkit;  // an audio source with a CustomMusicSource, copied per track
    bool DebugMode = false;       // "MP: " lines through CDebug
    bool CustomMode = false;      // true: play only on request, no chaining
    bool OnEndStop = false;       // no new track while the battle is won or lost
    bool OnPauseWait = false;     // tracks follow the SDK's pause and resume events
    float Volume = 1;             // factor on the music volume

    // Clips of "Music" (with its subfolders), "Music/Menu" and "Music/Game".
    std::vector<engine::AudioClipPtr> all_music, menu_music, game_music;
    MusicMode mode = MusicMode::Menu;
    engine::Ref<CustomMusicSource> current_track;

    // Starts the next track; while one plays, ends it first (its end starts the next).
    void Play();
    // Plays this clip now as a new track.
    void Play(const engine::AudioClipPtr& clip);
    // A track object reports that its clip has ended.
    void OnTrackEnd(CustomMusicSource& track);
    // Plays when no track is playing.
    void HandleStartEvent();

    static bool IsAvailable();
    static bool Enabled();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleNewScene();
    engine::AudioClipPtr ChooseClip() const;
    void Log(std::string_view line) const;
};
