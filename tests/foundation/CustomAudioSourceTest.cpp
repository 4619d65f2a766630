/*
 * Plays a scene sound through CustomAudioSource and checks when the AudioSource beside it is
 * enabled, playing or gone. The component answers to three things: the battle menu's state, the
 * player's sound switch and volume, and its own play, delay and loop options. The tests change one
 * of these and read the result from the source or from the mixer's record of plays.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/NGameMenu.h"
#include "foundation/CustomAudioSource.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using State = NGameMenuState;

class CustomAudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        UserSettings::ReadPrefs();
    }
    // A scene sound: a looping bell at volume 0.8 with the component beside it.
    CustomAudioSource* Sound(bool autoPlay = true) {
        GameObject* object = GameObject::Create("Sea");
        // Each call to Sound replaces this member, so source refers to the sound made last.
        source = object->AddComponent<AudioSource>();
        source->clip = engine::Resources::Load<AudioClip>("Sounds/bell of port");
        source->loop = true;
        source->volume = 0.8f;
        auto* custom = object->AddComponent<CustomAudioSource>();
        // Set before any frame is stepped, since the first frame decides whether the sound starts
        // by itself.
        custom->AutoPlay = autoPlay;
        return custom;
    }
    static NGameMenu* Menu() { return GameObject::Create("GameMenu")->AddComponent<NGameMenu>(); }
    AudioSource* source = nullptr;
};

TEST_F(CustomAudioSourceTest, ItQuietensByTheBattleMenuState) {
    struct Case {
        const char* name;
        void (*enter)(NGameMenu&);
        // Each flag covers its own states: the lost row has muteOnPause set and plays on, because
        // only muteOnEnd counts once the battle is over.
        bool muteOnPause, muteOnEnd;
        bool playing;      // while in the state
        bool playingBack;  // after a return to Normal (when the state allows one)
    };
    const std::vector<Case> cases{
        {"paused", [](NGameMenu& m) { m.OnPauseButton_Click(); }, true, true, false, true},
        {"paused, not muted on pause", [](NGameMenu& m) { m.OnPauseButton_Click(); }, false, true, true,
         true},
        {"won", [](NGameMenu& m) { m.OnWon(); }, true, true, false, false},
        {"lost, not muted at the end", [](NGameMenu& m) { m.OnLost(); }, true, false, true, true},
        {"in the shop", [](NGameMenu& m) { m.OnShopEnter(); }, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        UserSettings::ReadPrefs();
        NGameMenu* menu = Menu();
        CustomAudioSource* custom = Sound();
        custom->MuteOnPause = c.muteOnPause;
        custom->MuteOnEnd = c.muteOnEnd;
        // The sound must be heard before the state changes, or a false afterwards would prove
        // nothing.
        engine->StepFrames(2);
        ASSERT_TRUE(source->isPlaying());
        c.enter(*menu);
        engine->StepFrames(2);
        EXPECT_EQ(source->isPlaying(), c.playing);
        // Only a pause and the shop are left again. After a win or a loss neither line applies, so
        // playingBack repeats playing.
        if (menu->State() == State::Pause) menu->OnPlayBackButton_Click();
        if (menu->State() == State::Shop) menu->GameFromShop();
        engine->StepFrames(2);
        EXPECT_EQ(source->isPlaying(), c.playingBack);
    }
}

TEST_F(CustomAudioSourceTest, ItFollowsTheSoundSwitchAndVolumeAlsoAfterADisable) {
    CustomAudioSource* custom = Sound();
    engine->StepFrames(1);
    EXPECT_FLOAT_EQ(source->volume, 0.8f) << "its own volume until the first change";
    // The second round repeats the checks after a disable and enable, which would fail if the
    // component stopped hearing the settings at that point.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as started" : "disabled and enabled again");
        UserSettings::SetSoundVolume(0.25f);
        // The player's volume scales the source's own one: 0.8 * 0.25 = 0.2.
        EXPECT_FLOAT_EQ(source->volume, 0.8f * 0.25f);
        UserSettings::SetSoundEnabled(false);
        // Switching sound off disables the source and does not just turn it down; switching it on
        // must also set it playing again without a call to Play.
        EXPECT_FALSE(source->enabled());
        UserSettings::SetSoundEnabled(true);
        EXPECT_TRUE(source->enabled());
        EXPECT_TRUE(source->isPlaying());
        custom->SetEnabled(false);
        custom->SetEnabled(true);
        // Back to 1, so that setting 0.25 in the next round is a real change.
        UserSettings::SetSoundVolume(1);
    }
}

TEST_F(CustomAudioSourceTest, WhatItPlaysAndWhen) {
    // Without AutoPlay it starts silent; Play starts it, after DelayedStart when set.
    CustomAudioSource* custom = Sound(false);
    custom->DelayedStart = 0.5f;
    engine->StepFrames(1);
    EXPECT_FALSE(source->enabled());
    custom->Play();
    // The delay of 0.5 s ends between the checks at 0.4 and 0.6 s.
    engine->StepSeconds(0.4);
    EXPECT_FALSE(source->isPlaying());
    engine->StepSeconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    custom->Stop();
    EXPECT_FALSE(source->isPlaying());

    // With sound off a play leaves the source disabled.
    UserSettings::SetSoundEnabled(false);
    custom->DelayedStart = 0;
    custom->Play();
    EXPECT_FALSE(source->enabled());
}

TEST_F(CustomAudioSourceTest, ACustomLoopReplaysARandomClipAndDestroyOnEndRemovesTheObject) {
    CustomAudioSource* custom = Sound(false);
    // The source's own loop is off, so the repeats can only come from CustomLoop.
    source->loop = false;
    custom->CustomLoop = true;
    custom->LoopInterval = 2;
    custom->LoopSounds = {engine::Resources::Load<AudioClip>("Sounds/coins"),
                          engine::Resources::Load<AudioClip>("Sounds/click")};
    engine->StepFrames(1);
    custom->Play();
    // Twelve intervals of 2 s and one second to spare: plays at 0, 2 and so on up to 24 s, 13
    // moments in all.
    engine->StepSeconds(2 * 12 + 1);
    std::set<std::string> heard;
    std::set<double> playedAt;  // enabling the source plays it too: count the moments
    for (const auto& play : engine::AudioMixer::Get().plays()) {
        heard.insert(play.clip);
        playedAt.insert(play.time);
    }
    EXPECT_EQ(playedAt.size(), 13u) << "one play every 2 seconds";
    // Thirteen random picks from two clips, so both are expected to turn up.
    EXPECT_EQ(heard, (std::set<std::string>{"click", "coins"}));

    // From here source is the new bell, so its clip is the one measured below.
    CustomAudioSource* once = Sound(true);
    once->DestroyOnEnd = true;
    const engine::Ref<GameObject> object = &once->gameObject();
    // Still there 0.9 s after the clip's length and gone at 1.1 s. The source is set to loop, so
    // the removal goes by the clip's length and not by the playing coming to an end.
    engine->StepSeconds(source->clip->length() + 0.9);
    EXPECT_TRUE(object);
    engine->StepSeconds(0.2);
    EXPECT_FALSE(object);
}

TEST_F(CustomAudioSourceTest, WithoutAnAudioSourceItRemovesItself) {
    auto* custom = GameObject::Create("Bare")->AddComponent<CustomAudioSource>();
    // The component is expected to remove itself, so it is watched through a Ref.
    const engine::Ref<CustomAudioSource> ref = custom;
    engine->StepFrames(2);
    EXPECT_FALSE(ref);
}

}  // namespace
