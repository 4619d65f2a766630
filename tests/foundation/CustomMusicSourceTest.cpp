#include <gtest/gtest.h>

#include <string>

#include "MusicTest.h"
#include "ads/VQEvents.h"
#include "battle/NGameMenu.h"

namespace music_test {
namespace {

using engine::LogType;

// The music switch turned off while a long tune plays at 0.5 (no main menu in the scene), and
// on again some seconds later.
struct SwitchCase {
    const char* name;
    double onAfter;  // seconds
};

std::ostream& operator<<(std::ostream& out, const SwitchCase& c) { return out << c.name; }

class MusicSwitchTest : public MusicTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MusicSwitchTest, OffFadesTheTrackWhileItsClipRunsOnAndOnJumpsToWhereTheFadeEnded) {
    const SwitchCase& c = GetParam();
    CreatePlayer()->menu_music = {LevelClip(60, 1, "long")};
    engine->StepSeconds(3);
    ASSERT_FLOAT_EQ(audio->Peak(Now() - 0.5, Now()), 0.5f);
    const float offAt = TrackSource()->time();

    UserSettings::SetMusicEnabled(false);
    engine->StepSeconds(c.onAfter);
    EXPECT_TRUE(Track()->Wait);
    EXPECT_TRUE(TrackSource()->isPlaying());
    EXPECT_NEAR(TrackSource()->time(), offAt + c.onAfter, 0.05);  // the clip runs on
    if (c.onAfter > 1.6) {
        EXPECT_EQ(audio->Peak(Now() - (c.onAfter - 1.6), Now()), 0.0f);
    }

    UserSettings::SetMusicEnabled(true);
    EXPECT_FALSE(Track()->Wait);
    EXPECT_FLOAT_EQ(TrackSource()->time(), offAt + 1.5f);
    engine->StepSeconds(2);
    EXPECT_FLOAT_EQ(audio->Peak(Now() - 2, Now()), 0.5f);  // at once, and it stays
    EXPECT_EQ(audio->Peak(Now() - 2, Now()), audio->Peak(Now() - 0.1, Now()));
    EXPECT_TRUE(log->Contains(LogType::Log, "CMS long: Pause long"));
    EXPECT_TRUE(log->Contains(LogType::Log, "CMS long: ForceResume long"));
}

INSTANTIATE_TEST_SUITE_P(Switches, MusicSwitchTest,
                         ::testing::Values(SwitchCase{"OnAfterTheFade", 3},
                                           SwitchCase{"OnDuringTheFade", 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// As a store with the music switched off but its volume kept gives it.
TEST_F(MusicTest, ATrackStartedWithTheSwitchOffStaysSilentUntilTheSwitchIsOn) {
    UserSettings::SetMusicEnabled(false);
    CreatePlayer()->menu_music = {LevelClip(60, 1, "long")};
    engine->StepSeconds(1);
    ASSERT_TRUE(Track());
    EXPECT_TRUE(Track()->Wait);
    UserSettings::SetMusicVolume(0.3f);
    engine->StepSeconds(1);
    EXPECT_EQ(audio->PeakSince(0), 0.0f);

    UserSettings::SetMusicEnabled(true);
    EXPECT_FLOAT_EQ(TrackSource()->time(), 0);  // from the start, where it began waiting
    engine->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(audio->Peak(Now() - 0.4, Now()), 0.3f);
}

// The in-battle menu paused by its button, then the SDK's pause; the menu back in Normal, then
// the SDK's resume. The menu itself leaves the SDK's events alone here.
TEST_F(MusicTest, WithPauseWaitTheSdkPauseInAPausedBattleFadesOutAndItsResumeFadesBackIn) {
    auto* menu = engine::GameObject::Create("GameMenu")->AddComponent<NGameMenu>();
    menu->EventAppPause = false;
    MusicPlayer* player = CreatePlayer();
    player->OnPauseWait = true;
    player->menu_music = {LevelClip(60, 1, "long")};
    engine->StepSeconds(3);
    auto& facade = VQEvents::VQEvents::S();

    facade.PauseEvent.Raise();  // not paused yet: the music plays on
    EXPECT_FALSE(Track()->Wait);
    menu->OnPauseButton_Click();
    facade.PauseEvent.Raise();
    const float pausedAt = TrackSource()->time();
    engine->StepSeconds(2);  // the fade runs on the fixed step at time scale 0
    EXPECT_TRUE(Track()->Wait);
    EXPECT_EQ(audio->Peak(Now() - 0.5, Now()), 0.0f);

    facade.ResumeEvent.Raise();  // still paused: nothing
    EXPECT_TRUE(Track()->Wait);
    menu->OnPlayBackButton_Click();
    facade.ResumeEvent.Raise();
    EXPECT_FALSE(Track()->Wait);
    EXPECT_FLOAT_EQ(TrackSource()->time(), pausedAt + 1.5f);
    engine->StepSeconds(0.75);
    EXPECT_NEAR(audio->Peak(Now() - 0.05, Now()), 0.25f, 0.03f);
    engine->StepSeconds(1);
    EXPECT_FLOAT_EQ(audio->Peak(Now() - 0.2, Now()), 0.5f);
}

}  // namespace
}  // namespace music_test
