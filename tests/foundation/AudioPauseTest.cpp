/*
 * Covers two ways of silencing the game. PauseSoundController clears the UserSettings values while
 * the battle menu is paused, and the tests compare those live values with the ones in PlayerPrefs
 * to show that the player's choice survives. ForcePauseIOS instead holds the whole AudioListener
 * between an ad's impression and its closing.
 */
#include <gtest/gtest.h>

#include "ads/Ad.h"
#include "battle/NGameMenu.h"
#include "foundation/ForcePauseIOS.h"
#include "foundation/PauseSoundController.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Compared as a whole and exactly, floats included, so one setting that comes back changed is
// enough to fail a test.
struct Settings {
    bool sound, music;
    float soundVolume, musicVolume;
    bool operator==(const Settings&) const = default;
};
// Lets a failed comparison print the four values in readable form.
std::ostream& operator<<(std::ostream& out, const Settings& s) {
    return out << s.sound << " " << s.music << " " << s.soundVolume << " " << s.musicVolume;
}
Settings Current() {
    return {UserSettings::SoundEnabled(), UserSettings::MusicEnabled(), UserSettings::SoundVolume(),
            UserSettings::MusicVolume()};
}
// Reads the store directly, past UserSettings, so that a mute written to disk would show up here.
Settings Saved() {
    return {PlayerPrefs::GetInt("sound", 1) > 0, PlayerPrefs::GetInt("music", 1) > 0,
            PlayerPrefs::GetFloat("sound_vol", 0.5f), PlayerPrefs::GetFloat("music_vol", 0.5f)};
}
// Sound is off and the volumes differ, so a resume that switched everything on or mixed up the two
// volumes would not match.
const Settings kMuted{false, true, 0.7f, 0.3f};  // the player's: sound off, music on
const Settings kSilent{false, false, 0, 0};

class PauseSoundControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        UserSettings::ReadPrefs();
        UserSettings::SetSoundEnabled(kMuted.sound);
        UserSettings::SetMusicEnabled(kMuted.music);
        UserSettings::SetSoundVolume(kMuted.soundVolume);
        UserSettings::SetMusicVolume(kMuted.musicVolume);
        menu = GameObject::Create("GameMenu")->AddComponent<NGameMenu>();
        controller = GameObject::Create("PauseSound")->AddComponent<PauseSoundController>();
        // Gives the controller time to start in an unpaused game before a test pauses it.
        engine->StepSeconds(1);
    }
    NGameMenu* menu = nullptr;
    PauseSoundController* controller = nullptr;
};

TEST_F(PauseSoundControllerTest, APauseMutesEverythingAndTheResumeGivesItBack0_2sLater) {
    menu->OnPauseButton_Click();
    engine->Step(1.0 / 60);
    EXPECT_EQ(Current(), kSilent) << "muted at once, though game time stands still";
    // A long wait on pause, to show that the delayed return of the sound does not start before the
    // resume.
    engine->StepSeconds(60);
    EXPECT_EQ(Current(), kSilent);
    EXPECT_EQ(Saved(), kMuted) << "the mute is never saved";
    menu->OnPlayBackButton_Click();
    // Measured in game time, which runs again after the resume. The loop gives up after one second
    // if the sound does not come back.
    const float resumedAt = engine::Time::time();
    while (Current() == kSilent && engine::Time::time() - resumedAt < 1) engine->Step(1.0 / 60);
    EXPECT_EQ(Current(), kMuted);
    // The return can only be noticed at a frame's end, so the 0.2 s is allowed one and a half
    // frames, 0.025 s, either way.
    EXPECT_NEAR(engine::Time::time() - resumedAt, 0.2f, 1.5f / 60);
    menu->OnPauseButton_Click();  // and again
    engine->Step(1.0 / 60);
    EXPECT_EQ(Current(), kSilent);
}

TEST_F(PauseSoundControllerTest, LeavingWhilePausedLiftsTheMute) {
    menu->OnPauseButton_Click();
    engine->Step(1.0 / 60);
    ASSERT_EQ(Current(), kSilent);
    // Only the controller goes and the menu stays paused, so the settings must come back through
    // its removal and not through a resume.
    engine::Destroy(&controller->gameObject());
    engine->Step(1.0 / 60);
    EXPECT_EQ(Current(), kMuted);
    EXPECT_EQ(Saved(), kMuted);
}

class ForcePauseIOSTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        first = GameObject::Create("ForcePauseIOS")->AddComponent<ForcePauseIOS>();
    }
    ForcePauseIOS* first = nullptr;
};

TEST_F(ForcePauseIOSTest, AnAdOnScreenHoldsAllAudioUntilItCloses) {
    struct Case {
        // References, so that raising them reaches the ad events ForcePauseIOS listens to and not
        // copies.
        engine::Event<>& impression;
        engine::Event<>& closed;
    };
    for (const Case& c : {Case{Ad::Interstitial::Impression(), Ad::Interstitial::Closed()},
                          Case{Ad::RewardedVideo::Impression(), Ad::RewardedVideo::Closed()}}) {
        c.impression.Raise();
        EXPECT_TRUE(engine::AudioListener::pause());
        c.closed.Raise();
        EXPECT_FALSE(engine::AudioListener::pause());
    }
    // The pair above left the listener unpaused, so the false checked below shows that this
    // impression was ignored.
    first->SetEnabled(false);
    Ad::Interstitial::Impression().Raise();
    EXPECT_FALSE(engine::AudioListener::pause()) << "not listening while disabled";
}

TEST_F(ForcePauseIOSTest, TheFirstInstanceStaysTheOnlyOne) {
    // The Ref holds the copy's object and not just the component: the whole object has to go in
    // the next frame.
    const engine::Ref<GameObject> copy =
        &GameObject::Create("ForcePauseIOS")->AddComponent<ForcePauseIOS>()->gameObject();
    engine->Step(1.0 / 60);
    EXPECT_FALSE(copy);
    EXPECT_EQ(ForcePauseIOS::S().Instance.Get(), first);
}

}  // namespace
