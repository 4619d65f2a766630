#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "AppSceneTest.h"
#include "ads/VQEvents.h"
#include "foundation/CustomMusicSource.h"
#include "foundation/MusicPlayer.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "support/AudioCapture.h"

namespace {

using engine::SceneManager;
using Names = std::set<std::string>;

const Names kMenuTunes{"harbour morning", "calm waters"};
const Names kGameTunes{"broadside", "storm ahead"};

// The whole app in the menu with its music past the fade-in, the mixer's output captured from
// the boot on.
class MusicSceneTest : public AppSceneTest {
protected:
    void SetUp() override {
        AppSceneTest::SetUp();
        audio = std::make_unique<testing_support::AudioCapture>();
        // The menu's first frame starts the music and hides Play until the start-up is done.
        ASSERT_TRUE(
            StepUntil([] { return MusicPlayer::S().Instance && Track() && CanPress("Canvas/Play"); }));
        engine->StepSeconds(2);
    }
    void TearDown() override {
        audio.reset();
        AppSceneTest::TearDown();
    }

    void Click(const std::string& path) {
        ASSERT_TRUE(engine::UI::Click(path)) << path;
        engine->StepFrames(2);
    }

    static CustomMusicSource* Track() {
        return MusicPlayer::S().Instance ? MusicPlayer::S().Instance->current_track.Get() : nullptr;
    }
    static engine::AudioSource* TrackSource() { return Track()->GetComponent<engine::AudioSource>(); }
    static std::string TrackClip() { return Track() ? Track()->Clip->name() : ""; }
    double Now() const { return audio->seconds(); }
    // The first play of any of these clips, in real seconds since start-up; -1: none.
    static double FirstPlayOf(const Names& clips) {
        for (const auto& play : engine::AudioMixer::Get().plays())
            if (clips.count(play.clip)) return play.time;
        return -1;
    }

    std::unique_ptr<testing_support::AudioCapture> audio;
};

TEST_F(MusicSceneTest, AReportedChangeIntoTheBattleFadesTheMenuMusicOutAndBattleMusicFollows) {
    ASSERT_TRUE(kMenuTunes.count(TrackClip())) << TrackClip();
    EXPECT_GT(audio->Peak(Now() - 1, Now()), 0.05f);
    engine::Ref<CustomMusicSource> menuTrack = Track();

    // As the SDK facade reports the scene changes it lets through.
    double reported = -1;
    SceneManager::sceneLoaded().Subscribe([&](engine::Scene, engine::LoadSceneMode) {
        if (reported < 0) reported = Now();
        VQEvents::VQEvents::S().NewSceneEvent.Raise();
    });
    ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Loca_1"; }));
    const double inBattle = Now();
    ASSERT_TRUE(StepUntil([&] { return Now() > reported + 3; }));

    EXPECT_EQ(MusicPlayer::S().Instance->mode, MusicPlayer::MusicMode::Game);
    EXPECT_FALSE(menuTrack);
    EXPECT_TRUE(kGameTunes.count(TrackClip())) << TrackClip();
    EXPECT_NEAR(FirstPlayOf(kGameTunes) - reported, 1.5, 0.1);  // after the menu track's fade
    EXPECT_GT(audio->Peak(Now() - 1, Now()), 0.05f);

    // The pirates sing 5 s into the battle.
    ASSERT_TRUE(StepUntil([&] { return Now() > inBattle + 5.2; }, 600));
    EXPECT_NEAR(FirstPlayOf({"pirate song 1", "pirate song 2", "pirate song 3", "pirate song 4"}) - inBattle,
                5, 0.1);
}

TEST_F(MusicSceneTest, TheMusicSwitchOffInTheSettingsFadesTheTrackWhileItsClipRunsOn) {
    Click("Canvas/Settings");
    engine::Ref<CustomMusicSource> track = Track();
    const float offAt = TrackSource()->time();
    Click("Canvas/SettingsPanel/MusicEnabled");
    ASSERT_FALSE(UserSettings::MusicEnabled());
    engine->StepSeconds(0.75);
    EXPECT_GT(TrackSource()->volume, 0.1f);  // fading
    EXPECT_LT(TrackSource()->volume, 0.4f);
    engine->StepSeconds(2);

    EXPECT_EQ(Track(), track.Get());
    EXPECT_TRUE(track->Wait);
    EXPECT_TRUE(TrackSource()->isPlaying());
    EXPECT_GT(TrackSource()->time(), offAt + 2.5f);
    EXPECT_EQ(audio->Peak(Now() - 1, Now()), 0.0f);

    Click("Canvas/SettingsPanel/MusicDisabled");
    EXPECT_FALSE(track->Wait);
    engine->StepSeconds(1);
    EXPECT_FLOAT_EQ(TrackSource()->volume, 0.5f);
    EXPECT_GT(audio->Peak(Now() - 1, Now()), 0.05f);
}

// The menu holds the track at the music volume over its fades: a track's end comes without its
// fade-out and the next one starts without its fade-in.
TEST_F(MusicSceneTest, InTheMenuTracksPlayAtTheMusicVolumeThroughTheirFades) {
    engine::Ref<CustomMusicSource> first = Track();
    TrackSource()->SetTime(first->Clip->length() - 2);
    struct Heard {
        int frames = 0;
        float lowest = 1;  // the lowest volume it played at
    } firstTrack, nextTrack;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Track() == nullptr || !TrackSource()->isPlaying()) return false;
            Heard& heard = Track() == first.Get() ? firstTrack : nextTrack;
            ++heard.frames;
            heard.lowest = std::min(heard.lowest, TrackSource()->volume);
            return nextTrack.frames >= 90;
        },
        600));
    EXPECT_GT(firstTrack.frames, 100) << "its last 2 s, the end fade's included";
    EXPECT_FLOAT_EQ(firstTrack.lowest, 0.5f);
    EXPECT_FLOAT_EQ(nextTrack.lowest, 0.5f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(kMenuTunes.count(TrackClip())) << TrackClip();
}

}  // namespace
