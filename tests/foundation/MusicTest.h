#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/CustomMusicSource.h"
#include "foundation/MusicPlayer.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/core/GameObject.h"
#include "platform/system/Application.h"
#include "scenes/MusicPrefabs.h"
#include "support/AudioCapture.h"
#include "support/EngineFixture.h"

namespace music_test {

// A development run (the music's log lines on) with the saved settings read (music on at 0.5)
// and the mixer's output captured from the start.
class MusicTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    void TearDown() override {
        audio.reset();
        EngineTest::TearDown();
    }

    void StartEngine() override {
        audio.reset();
        EngineTest::StartEngine();
        engine::Application::Facts().developmentBuild = true;
        UserSettings::ReadPrefs();
        audio = std::make_unique<testing_support::AudioCapture>();
    }

    // A player with the game's track template; its first frame is the next one.
    static MusicPlayer* CreatePlayer() {
        auto* player = engine::GameObject::Create("MusicPlayer")->AddComponent<MusicPlayer>();
        player->TrackMoldkit = scenes::MusicTrackPrefab();
        player->DebugMode = true;
        return player;
    }

    static CustomMusicSource* Track() {
        MusicPlayer* player = MusicPlayer::S().Instance.Get();
        return player ? player->current_track.Get() : nullptr;
    }
    static engine::AudioSource* TrackSource() {
        CustomMusicSource* track = Track();
        return track ? track->GetComponent<engine::AudioSource>() : nullptr;
    }
    static std::string TrackClip() {
        CustomMusicSource* track = Track();
        return track && track->Clip ? track->Clip->name() : "";
    }

    // Real seconds since the run began, which the mixer and the play records count in.
    double Now() const { return audio->seconds(); }
    // The plays of one clip, oldest first.
    static std::vector<engine::AudioMixer::PlayRecord> PlaysOf(const std::string& clip) {
        std::vector<engine::AudioMixer::PlayRecord> out;
        for (const auto& play : engine::AudioMixer::Get().plays())
            if (play.clip == clip) out.push_back(play);
        return out;
    }

    std::unique_ptr<testing_support::AudioCapture> audio;
};

}  // namespace music_test
