/*
 * Plays random clips, each through its own track object. The chain runs through the track: its end
 * report reaches OnTrackEnd, which clears current_track and calls Play for the next clip. While a
 * track is current, Play only stops it, so a change of mode is heard after that end report.
 */
#include "foundation/MusicPlayer.h"

#include <string>

#include "ads/VQEvents.h"
#include "battle/NGameMenu.h"
#include "foundation/CDebug.h"
#include "foundation/CustomMusicSource.h"
#include "foundation/UserSettings.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/resources/Resources.h"
#include "shell/NMenu.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;

// A list that already has clips is kept as it is.
void LoadOnce(std::vector<AudioClipPtr>& list, const std::string& folder) {
    if (list.empty()) list = engine::Resources::LoadAll<AudioClip>(folder);
}

AudioClipPtr RandomOf(const std::vector<AudioClipPtr>& list) {
    if (list.empty()) return nullptr;
    // The upper bound must be exclusive: three clips give indices 0 to 2.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// Without a menu instance no battle counts as over, so OnEndStop does not hold back music
// elsewhere.
bool BattleIsOver() {
    const auto& menu = NGameMenu::S().Instance;
    return menu && (menu->State() == NGameMenuState::Win || menu->State() == NGameMenuState::Loss);
}

}  // namespace

MusicPlayer::Statics& MusicPlayer::S() { return engine::PerRun<Statics>(); }

bool MusicPlayer::IsAvailable() { return UserSettings::MusicEnabled(); }

bool MusicPlayer::Enabled() { return UserSettings::MusicEnabled(); }

void MusicPlayer::Awake() {
    if (S().Instance) {
        SetEnabled(false);  // no first frame, and so no track, for the copy before it goes
        engine::Destroy(&gameObject());
        return;
    }
    S().Instance = this;
    // Leaves its parent first, so that it does not go with that parent when the scene changes.
    transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(&gameObject());
    LoadOnce(all_music, "Music");
    LoadOnce(menu_music, "Music/Menu");
    LoadOnce(game_music, "Music/Game");
    mode = MusicMode::Menu;
    VQEvents::VQEvents::S().NewSceneEvent.Subscribe(this, &MusicPlayer::HandleNewScene);
}

void MusicPlayer::Start() {
    if (!CustomMode) Play();
}

void MusicPlayer::OnDestroy() { VQEvents::VQEvents::S().NewSceneEvent.UnsubscribeOwner(this); }

void MusicPlayer::Play() {
    Log("MP: Try to Play");
    // Comes before the stop below, so a Play call after a win or loss leaves a running track
    // alone.
    if (OnEndStop && BattleIsOver()) {
        Log("MP: Play return");
        return;
    }
    if (current_track) {
        Log("MP: Stop current track");
        current_track->Stop();
        return;
    }
    const AudioClipPtr clip = ChooseClip();
    if (!clip) {
        Log("MP: Nothing to play");
        return;
    }
    Log("MP: Play track: " + clip->name());
    Play(clip);
}

AudioClipPtr MusicPlayer::ChooseClip() const {
    // With both lists empty the mode is ignored. With only game_music empty, Game mode gets null
    // and Play starts nothing.
    if (game_music.empty() && menu_music.empty()) return RandomOf(all_music);
    switch (mode) {
        case MusicMode::Menu:
            return RandomOf(menu_music);
        case MusicMode::Game:
            return RandomOf(game_music);
        case MusicMode::None:
            break;
    }
    return RandomOf(all_music);
}

void MusicPlayer::Play(const AudioClipPtr& clip) {
    if (!clip) return;
    engine::GameObject* copy = engine::Instantiate(TrackMoldkit, &transform());
    copy->SetName(clip->name());
    auto* track = copy->GetComponent<CustomMusicSource>();
    if (!track) track = copy->AddComponent<CustomMusicSource>();
    current_track = track;
    track->Clip = clip;
    // A Volume of 0.5 and a user volume of 0.8 give 0.4.
    track->MaxVolume = Volume * UserSettings::MusicVolume();
}

void MusicPlayer::OnTrackEnd(CustomMusicSource&) {
    Log("MP: Track End Event");
    // Must come before Play, which would otherwise take its stop branch and choose no clip.
    current_track = nullptr;
    if (!CustomMode) Play();
}

void MusicPlayer::HandleStartEvent() {
    Log("MP: Start Event");
    if (!current_track || !current_track->IsSourcePlaying()) {
        Log("MP: Need to Play");
        Play();
    }
}

void MusicPlayer::HandleNewScene() {
    if (engine::SceneManager::GetActiveScene().buildIndex == 0) return;
    const MusicMode next = NMenu::S().Instance ? MusicMode::Menu : MusicMode::Game;
    // An unchanged mode leaves the track running across the scene change.
    if (next == mode) return;
    mode = next;
    Play();
}

void MusicPlayer::Log(std::string_view line) const {
    if (DebugMode) CDebug::Log(line, this);
}
