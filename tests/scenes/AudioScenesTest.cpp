/*
 * Boots the app to its menu for each test, then judges its sound by the peak level of the captured
 * mix, the recorded one-shots and UserSettings. One test pauses and resumes a battle, one raises
 * the interstitial's events, and one works the settings panel. The two that listen open their
 * capture before the sound they measure, then step the engine to let time pass. One-shots pile up
 * over a test, so checks compare counts, the last entry or the whole list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppSceneTest.h"
#include "ads/Ad.h"
#include "foundation/CustomAudioSource.h"
#include "foundation/SoundPlayer.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Widgets.h"
#include "support/AudioCapture.h"
#include "support/SoundEffects.h"

namespace {

using engine::GameObject;

constexpr double kFrame = 1.0 / 60;

// The whole app from its start-up scene, listened to through the mixer.
class AudioScenesTest : public AppSceneTest {
protected:
    void SetUp() override {
        AppSceneTest::SetUp();
        // Waits for the label's text as well as the button, so the menu's words are in place; a
        // fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play") && !TextOf("Canvas/Play/Text").empty(); }));
        engine->StepFrames(1);  // the menu's own watch on the localizer looks once more
    }
    static std::string TextOf(const std::string& path) {
        const GameObject* object = GameObject::Find(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text && text->enabled() ? text->text : "";
    }
    // A scene sound that runs on, as the sea does: a looping bell through a CustomAudioSource.
    static engine::AudioSource* SeaSound() {
        GameObject* object = GameObject::Create("Sea");
        auto* source = object->AddComponent<engine::AudioSource>();
        source->clip = engine::Resources::Load<engine::AudioClip>("Sounds/bell of port");
        // The loop outlasts the 3.5 s clip, so silence in the 10 s pause can't come from the bell
        // running out.
        source->loop = true;
        object->AddComponent<CustomAudioSource>()->AutoPlay = true;
        return source;
    }
    // Turns a length counted back from now into a point on the capture's clock: with 1 s captured,
    // a length of 0.5 asks for the peak since 0.5 s.
    static float PeakOverLast(const testing_support::AudioCapture& capture, double seconds) {
        return capture.PeakSince(capture.seconds() - seconds);
    }
};

TEST_F(AudioScenesTest, APausedBattleIsSilentAndItsSoundReturns0_2sAfterTheResume) {
    IntoBattle();
    SeaSound();
    testing_support::AudioCapture capture;
    engine->StepSeconds(1, kFrame);
    ASSERT_GT(PeakOverLast(capture, 0.5), 0.05f);

    ASSERT_TRUE(engine::UI::Click("Canvas/Pause"));
    engine->StepSeconds(10, kFrame);
    // The music's fade-out takes its 1.5 s on the fixed step.
    EXPECT_EQ(PeakOverLast(capture, 8), 0) << "silent while paused";
    EXPECT_FALSE(UserSettings::SoundEnabled());
    EXPECT_FALSE(UserSettings::MusicEnabled());
    const std::size_t shotsBefore = testing_support::OneShots().size();
    SoundPlayer::Instance()->Play("canon shoot", 1);
    EXPECT_EQ(testing_support::OneShots().size(), shotsBefore) << "sound is off";

    ASSERT_TRUE(engine::UI::Click("Canvas/PausePanel/Resume"));
    const float resumedAt = engine::Time::time();
    // Six frames, half of the 0.2 s delay; the window checked below spans all of them, so sound in
    // any frame since the resume fails it.
    engine->StepSeconds(0.1, kFrame);
    EXPECT_FALSE(UserSettings::SoundEnabled()) << "still muted within 0.2 s of game time";
    EXPECT_EQ(PeakOverLast(capture, 0.1), 0);
    ASSERT_TRUE(StepUntil([] { return UserSettings::SoundEnabled(); }, 60));
    // Time moves in whole frames, so the switch can be seen up to a frame late; the tolerance is
    // one and a half frames, 0.025 s.
    EXPECT_NEAR(engine::Time::time() - resumedAt, 0.2f, 1.5f / 60);
    EXPECT_FLOAT_EQ(UserSettings::SoundVolume(), 0.5f);
    engine->StepSeconds(0.5, kFrame);
    EXPECT_GT(PeakOverLast(capture, 0.4), 0.05f) << "the scene's sound is back";
    SoundPlayer::Instance()->Play("canon shoot", 1);
    EXPECT_EQ(testing_support::OneShotNames().back(), "canon shoot");
}

TEST_F(AudioScenesTest, AnInterstitialOnScreenHoldsAllAudioUntilItCloses) {
    testing_support::AudioCapture capture;
    SoundPlayer::Instance()->Play("bell of port", 1);  // 3.5 s
    engine->StepSeconds(1, kFrame);
    ASSERT_GT(PeakOverLast(capture, 0.5), 0.05f);
    Ad::Interstitial::Impression().Raise();
    // The bell has 2.5 s left here, so 5 s would use it up if it were only muted; hearing it after
    // the close shows that its position was held. The window spans the full 5 s, so the silence
    // must begin without a fade.
    engine->StepSeconds(5, kFrame);
    EXPECT_EQ(PeakOverLast(capture, 5), 0);
    Ad::Interstitial::Closed().Raise();
    engine->StepSeconds(1, kFrame);
    EXPECT_GT(PeakOverLast(capture, 0.5), 0.05f) << "the bell goes on where it was held";
}

TEST_F(AudioScenesTest, TheSettingsPanelsSwitchesAndSlidersWorkTogetherAndClick) {
    ASSERT_TRUE(engine::UI::Click("Canvas/Settings"));
    engine->StepFrames(2);
    EXPECT_EQ(testing_support::OneShots(), (std::vector<testing_support::PlayedSound>{{"click", 0.5f}}));
    GameObject* soundObject = GameObject::Find("Canvas/SettingsPanel/SoundVolume");
    GameObject* musicObject = GameObject::Find("Canvas/SettingsPanel/MusicVolume");
    ASSERT_TRUE(soundObject && musicObject);
    auto* soundBar = soundObject->GetComponent<engine::Slider>();
    auto* musicBar = musicObject->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(soundBar->value(), 0.5f);
    EXPECT_FLOAT_EQ(musicBar->value(), 0.5f);

    soundBar->SetValue(0);  // dragged to 0: the switch shows off
    EXPECT_FALSE(UserSettings::SoundEnabled());
    EXPECT_TRUE(Shows("Canvas/SettingsPanel/SoundDisabled"));
    EXPECT_FALSE(Shows("Canvas/SettingsPanel/SoundEnabled"));
    // This volume stays to the end of the test, where the last click is expected at 0.8 and not at
    // the first one's 0.5.
    soundBar->SetValue(0.8f);
    EXPECT_TRUE(UserSettings::SoundEnabled());
    EXPECT_TRUE(Shows("Canvas/SettingsPanel/SoundEnabled"));

    ASSERT_TRUE(engine::UI::Click("Canvas/SettingsPanel/MusicEnabled"));  // music off: its slider to 0
    EXPECT_FLOAT_EQ(musicBar->value(), 0);
    EXPECT_FLOAT_EQ(UserSettings::MusicVolume(), 0);
    // Switching music back on must bring back the 0.5 it had before, not the 0 the slider was left
    // at.
    ASSERT_TRUE(engine::UI::Click("Canvas/SettingsPanel/MusicDisabled"));
    EXPECT_FLOAT_EQ(musicBar->value(), 0.5f);
    EXPECT_TRUE(UserSettings::MusicEnabled());
    ASSERT_FALSE(testing_support::OneShots().empty());
    EXPECT_EQ(testing_support::OneShots().back(), (testing_support::PlayedSound{"click", 0.8f}));
}

}  // namespace
