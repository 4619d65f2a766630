/*
 * Runs MusicPlayer in an engine stepped by hand and checks what it plays, when it changes tracks
 * and how loud the result is. Three parameterized groups cover the draw of a clip by folder and
 * mode, the switch of music on a scene change, and the chaining of one track into the next. The
 * current track is read through the helpers Track and TrackClip and past starts through PlaysOf.
 * Fades are judged by the peak of the sound within a time window, so the windows have to match the
 * fade times.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "MusicTest.h"
#include "ads/VQEvents.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "shell/NMenu.h"

namespace music_test {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogType;
using Mode = MusicPlayer::MusicMode;
using Names = std::set<std::string>;

// Packaged music laid out in folders: each file is copied from the game's own music.
struct LayoutCase {
    const char* name;
    std::vector<std::string> files;  // paths under Resources/Music
    Mode mode;
    Names expected;  // the clips the draw may give; none: nothing plays
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c) { return out << c.name; }

const std::vector<std::string> kGameLayout{"Menu/harbour morning.wav", "Menu/calm waters.wav",
                                           "Game/broadside.wav", "Game/storm ahead.wav"};

class MusicChoiceTest : public MusicTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // A copy of the packaged music in the case's layout, for a new run.
    void UseLayout(const std::vector<std::string>& files) {
        const fs::path real = fs::path(NB_ASSETS_DIR) / "Resources" / "Music";
        const fs::path root = data.path() / "assets";
        for (const std::string& file : files) {
            const fs::path name = fs::path(file).filename();
            // The case's path need not match the real folder: "harbour morning.wav" may sit
            // directly under Music in the layout. The source is therefore found by file name
            // alone, in Menu first and otherwise in Game.
            const fs::path from =
                fs::exists(real / "Menu" / name) ? real / "Menu" / name : real / "Game" / name;
            fs::create_directories((root / "Resources" / "Music" / file).parent_path());
            fs::copy_file(from, root / "Resources" / "Music" / file);
        }
        // With an empty file list the loop creates nothing, so the folder is made here to give the
        // engine an assets directory in that case as well.
        fs::create_directories(root / "Resources");
        options.assetsDir = root.string();
        StartEngine();
    }
};

TEST_P(MusicChoiceTest, TheModeDrawsFromItsFolderOrFromAllMusicWhenNoSubfolderHasClips) {
    const LayoutCase& c = GetParam();
    UseLayout(c.files);
    MusicPlayer* player = CreatePlayer();
    player->CustomMode = true;
    // The mode has to be in place before Play, since it decides which folder the clip is drawn
    // from.
    player->mode = c.mode;
    player->Play();
    engine->StepFrames(1);
    if (c.expected.empty()) {
        EXPECT_FALSE(Track());
        EXPECT_TRUE(log->Contains(LogType::Log, "MP: Nothing to play"));
        return;
    }
    ASSERT_TRUE(Track());
    // A folder can hold several clips and the draw may give any one of them, so the check is for
    // membership in a set and the later checks use the name that was drawn.
    EXPECT_TRUE(c.expected.count(TrackClip())) << TrackClip();
    EXPECT_EQ(Track()->name(), TrackClip());
    EXPECT_TRUE(TrackSource()->isPlaying());
    EXPECT_TRUE(log->Contains(LogType::Log, "MP: Play track: " + TrackClip()));
}

const Names kMenuTunes{"harbour morning", "calm waters"};
const Names kGameTunes{"broadside", "storm ahead"};
const Names kAllTunes{"harbour morning", "calm waters", "broadside", "storm ahead"};

// All music is the fallback when no subfolder has clips: with loose files alone, Menu and Game
// both draw from the two of them. A single clip in Menu is enough to end that, so Game then plays
// nothing, while None still draws from everything.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MusicChoiceTest,
    ::testing::Values(LayoutCase{"MenuFromMenu", kGameLayout, Mode::Menu, kMenuTunes},
                      LayoutCase{"GameFromGame", kGameLayout, Mode::Game, kGameTunes},
                      LayoutCase{"NoneFromAll", kGameLayout, Mode::None, kAllTunes},
                      LayoutCase{"OnlyMusicInMenu",
                                 {"harbour morning.wav", "broadside.wav"},
                                 Mode::Menu,
                                 {"harbour morning", "broadside"}},
                      LayoutCase{"OnlyMusicInGame",
                                 {"harbour morning.wav", "broadside.wav"},
                                 Mode::Game,
                                 {"harbour morning", "broadside"}},
                      LayoutCase{"GameWithOnlyMenuMusic", {"Menu/calm waters.wav"}, Mode::Game, {}},
                      LayoutCase{
                          "NoneWithOnlyMenuMusic", {"Menu/calm waters.wav"}, Mode::None, {"calm waters"}},
                      LayoutCase{"NoMusic", {}, Mode::Menu, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Scenes 0 "start", 1 "menu" (the main menu with a music player), 2 "battle". The player's
// lists are two long tunes that keep level 1 throughout.
class MusicModeSceneTest : public MusicTest {
protected:
    void SetUp() override {
        MusicTest::SetUp();
        // The callback runs when the menu scene is loaded, so going back to the menu creates
        // another player on top of the one that survived the change.
        engine::SceneManager::SetBuildList({{"start", nullptr},
                                            {"menu",
                                             [] {
                                                 GameObject::Create("Menu")->AddComponent<NMenu>();
                                                 MusicPlayer* player = CreatePlayer();
                                                 // With a single clip in each list the draw has one
                                                 // possible result. At 60 seconds a clip outlasts the
                                                 // test, so a second start cannot come from chaining.
                                                 player->menu_music = {LevelClip(60, 1, "menu tune")};
                                                 player->game_music = {LevelClip(60, 1, "battle tune")};
                                             }},
                                            {"battle", nullptr}});
    }
};

struct SceneCase {
    const char* name;
    const char* scene;
    bool reported;  // the facade raises its new-scene event
    Mode mode;
};

std::ostream& operator<<(std::ostream& out, const SceneCase& c) { return out << c.name; }

class MusicModeBySceneTest : public MusicModeSceneTest, public ::testing::WithParamInterface<SceneCase> {};

// The event, not the scene load, makes the player choose its mode again: the battle scene without
// a report leaves the menu music on. A report from the menu or start scene keeps the Menu mode,
// and the track must then play on untouched.
TEST_P(MusicModeBySceneTest, AReportedSceneChangeSwitchesTheMusicAfterTheFadeOut) {
    const SceneCase& c = GetParam();
    engine->Boot(1);
    // Two seconds take the menu tune past its fade-in of 1.5 seconds, so it is at full level when
    // the scene changes.
    engine->StepSeconds(2);
    ASSERT_EQ(TrackClip(), "menu tune");
    // Held across the change, this reference later tells whether the same track is still playing
    // or its object has been destroyed.
    engine::Ref<CustomMusicSource> menuTrack = Track();

    engine::SceneManager::LoadScene(c.scene);
    engine->StepFrames(1);
    const double changed = Now();
    if (c.reported) VQEvents::VQEvents::S().NewSceneEvent.Raise();
    engine->StepSeconds(0.75);
    EXPECT_EQ(MusicPlayer::S().Instance->mode, c.mode);
    const bool switches = c.mode == Mode::Game;
    if (switches) {
        // After 0.75 of the 1.5 seconds, the level should be near 0.25, half of the full 0.5. The
        // limit of 0.4 leaves some slack yet still catches a track that has not begun to fade.
        EXPECT_LT(audio->Peak(Now() - 0.05, Now()), 0.4f);  // halfway down
    }
    engine->StepSeconds(2);

    // For the return to the menu this means that the newly created player has given way, and the
    // single start of the tune shows that it did not play first.
    EXPECT_EQ(engine::FindObjectsOfType<MusicPlayer>().size(), 1u);
    ASSERT_EQ(PlaysOf("menu tune").size(), 1u);
    const auto battle = PlaysOf("battle tune");
    if (!switches) {
        EXPECT_TRUE(battle.empty());
        EXPECT_EQ(Track(), menuTrack.Get());
        EXPECT_FALSE(menuTrack->stop);
        EXPECT_FLOAT_EQ(audio->Peak(Now() - 0.5, Now()), 0.5f);
        return;
    }
    EXPECT_FALSE(menuTrack);
    EXPECT_EQ(TrackClip(), "battle tune");
    ASSERT_EQ(battle.size(), 1u);
    // The battle tune waits for the fade-out to finish, so it starts 1.5 seconds after the event
    // and does not overlap the menu tune.
    EXPECT_NEAR(battle[0].time, changed + 1.5, 0.1);
    EXPECT_TRUE(log->Contains(LogType::Log, "MP: Stop current track"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, MusicModeBySceneTest,
                         ::testing::Values(SceneCase{"IntoTheBattleReported", "battle", true, Mode::Game},
                                           SceneCase{"IntoTheBattleUnreported", "battle", false, Mode::Menu},
                                           SceneCase{"BackIntoTheMenu", "menu", true, Mode::Menu},
                                           SceneCase{"IntoTheStartUpScene", "start", true, Mode::Menu}),
                         [](const auto& info) { return std::string(info.param.name); });

// A 6-second tune, alone in its list: it chains into itself.
struct ChainCase {
    const char* name;
    bool fade;
    float volume;  // the player's factor on the music volume of 0.5
};

std::ostream& operator<<(std::ostream& out, const ChainCase& c) { return out << c.name; }

class MusicChainTest : public MusicTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(MusicChainTest, ATrackEndsFromItsLengthLessTheFadeAndTheNextFollows) {
    const ChainCase& c = GetParam();
    MusicPlayer* player = CreatePlayer();
    player->Volume = c.volume;
    player->TrackMoldkit.build = [fade = c.fade](GameObject& root) {
        // The source must not start by itself; starting the clip is left to the track.
        root.AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* track = root.AddComponent<CustomMusicSource>();
        track->Fade = fade;
        track->DebugMode = true;
    };
    player->menu_music = {LevelClip(6, 1, "short")};
    // Seven seconds hold one full play of the 6-second clip and the start of the next, so exactly
    // two starts are expected.
    engine->StepSeconds(7);

    // The clip's level is 1, so the peak equals the volumes multiplied: 0.5 * 0.8 = 0.4 for the
    // quieter player.
    const float full = 0.5f * c.volume;
    const auto plays = PlaysOf("short");
    ASSERT_EQ(plays.size(), 2u);
    // The distance is the same with and without a fade: the fade-out starts at 4.5 and lasts 1.5
    // seconds, so it ends at 6, within the clip's own length.
    EXPECT_NEAR(plays[1].time - plays[0].time, 6, 0.1);
    // This window lies between the end of the fade-in at 1.5 and the start of the fade-out at 4.5
    // seconds.
    EXPECT_FLOAT_EQ(audio->Peak(2, 4.4), full);
    if (c.fade) {
        // The windows surround the middle of the fades, 0.75 for the one in and 5.25 for the one
        // out, where the level is half. The tolerance is a tenth of the full level, since the
        // volume keeps moving within the window.
        EXPECT_NEAR(audio->Peak(0.7, 0.8), full / 2, full * 0.1);  // fading in
        EXPECT_NEAR(audio->Peak(5.2, 5.3), full / 2, full * 0.1);  // fading out from 4.5 s
    } else {
        // Without a fade the level must be full right after the start and still full just before
        // the end.
        EXPECT_FLOAT_EQ(audio->Peak(0.1, 0.2), full);
        EXPECT_FLOAT_EQ(audio->Peak(5.8, 5.95), full);
    }
    EXPECT_TRUE(log->Contains(LogType::Log, "MP: Track End Event"));
    EXPECT_TRUE(log->Contains(LogType::Log, "CMS short: End play short"));
}

INSTANTIATE_TEST_SUITE_P(Tracks, MusicChainTest,
                         ::testing::Values(ChainCase{"Faded", true, 1},
                                           ChainCase{"FadedAtAQuieterPlayer", true, 0.8f},
                                           ChainCase{"Unfaded", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace music_test
