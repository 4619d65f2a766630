/*
 * Takes the app from its menu into a battle with chosen audio settings and checks the sea's sound
 * through adverts, a scene change and a pause. IntoBattleWith applies the settings in the menu and
 * enters the battle; the tests then raise the advert events or press the pause buttons. The
 * outcome is read from several sides: the live settings, the stored ones, the sea's audio source,
 * the mixer's list of plays and the captured output.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AppSceneTest.h"
#include "ads/Ad.h"
#include "foundation/KeystashHelper.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "support/AudioCapture.h"

namespace {

using engine::GameObject;

constexpr double kFrame = 1.0 / 60;

struct Settings {
    bool sound;
    float soundVolume;
    bool music;
    float musicVolume;
    // Compares the volumes exactly, so a restored setting has to be the very value that was
    // chosen.
    bool operator==(const Settings&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Settings& s) {
    return os << "sound " << s.sound << " at " << s.soundVolume << ", music " << s.music << " at "
              << s.musicVolume;
}

// The settings in force at this moment, which an advert's mute changes.
Settings Now() {
    return {UserSettings::SoundEnabled(), UserSettings::SoundVolume(), UserSettings::MusicEnabled(),
            UserSettings::MusicVolume()};
}

// Reads the stored keys directly, past UserSettings, so it can differ from Now. A key that was
// never stored counts as on, at volume 0.5.
Settings Saved() {
    return {KeystashHelper::GetInt("sound", 1) > 0, KeystashHelper::GetFloat("sound_vol", 0.5f),
            KeystashHelper::GetInt("music", 1) > 0, KeystashHelper::GetFloat("music_vol", 0.5f)};
}

// The whole app from its start-up scene into the battle, with the player's audio settings chosen
// in the menu.
class SeaSoundSceneTest : public AppSceneTest {
protected:
    void IntoBattleWith(const Settings& chosen) {
        // The settings may be set only once the menu is ready, and before the battle loads,
        // because the sea starts along with the battle.
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
        UserSettings::SetSoundVolume(chosen.soundVolume);
        UserSettings::SetSoundEnabled(chosen.sound);
        UserSettings::SetMusicVolume(chosen.musicVolume);
        UserSettings::SetMusicEnabled(chosen.music);
        IntoBattle();
    }
    // Looks the object up again on each call, so no reference is kept across a scene change. The
    // scene must hold a SeaSound object with an audio source.
    static engine::AudioSource& Sea() {
        return *GameObject::Find("SeaSound")->GetComponent<engine::AudioSource>();
    }
    // Picks the sea's entries out of the mixer's record of everything played, in the order
    // recorded, so its size tells how often the sea was started.
    static std::vector<engine::AudioMixer::PlayRecord> SeaPlays() {
        std::vector<engine::AudioMixer::PlayRecord> out;
        for (const auto& play : engine::AudioMixer::Get().plays())
            if (play.clip == "sea") out.push_back(play);
        return out;
    }
};

struct AdCase {
    std::string name;
    Settings chosen;
    // May be 0, in which case the loop of impressions is skipped and the close arrives alone.
    int impressions;  // before the close
};

// Lets the test framework print a case by its name.
std::ostream& operator<<(std::ostream& os, const AdCase& c) { return os << c.name; }

class SeaSoundAdTest : public SeaSoundSceneTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(SeaSoundAdTest, AnAdMutesEverythingUntilItClosesAndThePlayersSettingsComeBackUnsaved) {
    const AdCase& c = GetParam();
    IntoBattleWith(c.chosen);
    ASSERT_EQ(Now(), c.chosen);
    // The sea started with the battle, at the sound volume, and only while sound is on.
    const auto plays = SeaPlays();
    ASSERT_EQ(plays.size(), c.chosen.sound ? 1u : 0u);
    if (c.chosen.sound) {
        EXPECT_FLOAT_EQ(plays[0].volume, c.chosen.soundVolume);
    }
    EXPECT_EQ(Sea().isActiveAndEnabled(), c.chosen.sound);
    // The chosen volume is expected on the source even with sound off; only its enabled state
    // differs.
    EXPECT_FLOAT_EQ(Sea().volume, c.chosen.soundVolume);

    for (int i = 0; i < c.impressions; ++i) {
        Ad::Interstitial::Impression().Raise();
        // Half a second per impression, so the mute has to last and not just appear for one frame.
        engine->StepFrames(30, kFrame);
        // A second impression comes while everything is already muted. The settings to give back
        // must still be those from before the first one, not the silent ones in force by then.
        EXPECT_EQ(Now(), (Settings{false, 0, false, 0})) << "impression " << i + 1;
        EXPECT_EQ(Sea().volume, 0);
    }
    Ad::Interstitial::Closed().Raise();
    engine->StepFrames(2, kFrame);

    EXPECT_EQ(Now(), c.chosen);
    EXPECT_FLOAT_EQ(Sea().volume, c.chosen.soundVolume);
    EXPECT_EQ(Sea().isActiveAndEnabled(), c.chosen.sound);
    EXPECT_EQ(Saved(), c.chosen) << "the mute was never saved";
}

// Most volumes differ from the stored default of 0.5, so going back to defaults would not pass for
// going back to the player's choice. The last case closes an advert without an impression, and its
// settings must come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Ads, SeaSoundAdTest,
    ::testing::Values(AdCase{"one_impression", {true, 0.5f, true, 0.5f}, 1},
                      AdCase{"two_impressions_before_the_close", {true, 0.8f, true, 0.3f}, 2},
                      AdCase{"sound_off_at_0_7_music_on", {false, 0.7f, true, 0.5f}, 1},
                      AdCase{
                          "a_close_after_an_impression_this_scene_never_saw", {true, 0.5f, false, 0.4f}, 0}),
    [](const auto& info) { return info.param.name; });

// The next battle, unlike the menu, does not read the saved settings again.
TEST_F(SeaSoundSceneTest, ABattleLeftDuringAnAdGivesThePlayersSettingsBack) {
    const Settings chosen{true, 0.6f, true, 0.4f};
    IntoBattleWith(chosen);
    Ad::Interstitial::Impression().Raise();
    engine->StepFrames(2, kFrame);
    ASSERT_FALSE(UserSettings::SoundEnabled());
    // The next battle may carry the same scene name, so the wait compares handles to tell the new
    // scene from the old.
    const int battle = engine::SceneManager::GetActiveScene().handle;
    engine::SceneManager::LoadScene("Loca_1");
    ASSERT_TRUE(StepUntil([&] { return engine::SceneManager::GetActiveScene().handle != battle; }));
    // The advert's close event is never raised in this test, so the settings must come back
    // through the change of scene alone.
    EXPECT_EQ(Now(), chosen);
}

TEST_F(SeaSoundSceneTest, TheSeaHoldsWhileTheBattleIsPausedAndSoundsAgainAfterTheResume) {
    IntoBattleWith({true, 0.5f, false, 0.5f});  // the music off: the sea and the guns only
    testing_support::AudioCapture capture;
    engine->StepSeconds(1, kFrame);
    ASSERT_TRUE(Sea().isPlaying());
    // Only the last half second of the capture is measured, which leaves out the start of the
    // sound.
    EXPECT_GT(capture.PeakSince(capture.seconds() - 0.5), 0.02f);

    ASSERT_TRUE(engine::UI::Click("Canvas/Pause"));
    engine->StepSeconds(3, kFrame);
    EXPECT_FALSE(Sea().isPlaying());
    // Three seconds pass but only the last two must be silent, which gives sound already under way
    // a second to run out.
    EXPECT_EQ(capture.PeakSince(capture.seconds() - 2), 0);

    ASSERT_TRUE(engine::UI::Click("Canvas/PausePanel/Resume"));
    engine->StepSeconds(1, kFrame);
    EXPECT_TRUE(Sea().isPlaying());
    EXPECT_FLOAT_EQ(Sea().volume, 0.5f);
    EXPECT_GT(capture.PeakSince(capture.seconds() - 0.5), 0.02f);
    // The resume is expected to add a play record of its own to the one made when the battle
    // began.
    EXPECT_GE(SeaPlays().size(), 2u) << "it starts again";
}

}  // namespace
