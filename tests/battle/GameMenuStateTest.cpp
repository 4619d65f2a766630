/*
 * Drives the battle scene's menu through its states by calling its click and event handlers, then
 * reads back the state, the time scale, the visible widgets and the scene that shows. The two
 * table tests start a new engine and open the battle for every case, so no case inherits the state
 * or time scale of the one before. The other two open the battle once and check that a key press
 * or level choice the menu refuses leaves the earlier value in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ResultMenuScene.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace battle_test {
namespace {

using State = NGameMenuState;
using GameMenuStateTest = ResultMenuScene;

// Collects the names of the widgets whose own active flag is set. Comparing the whole set catches
// a widget left showing as well as one that is missing.
std::set<std::string> ShownWidgets(const NGameMenu& menu) {
    std::set<std::string> shown;
    for (const auto* widget : {&menu.pauseButton, &menu.menuButton, &menu.menuPause, &menu.playBackButton,
                               &menu.winLabel, &menu.lossLabel})
        if ((*widget)->activeSelf()) shown.insert((*widget)->name());
    return shown;
}

// Entering a state sets the time scale (Win and Loss keep it) and shows its widgets only.
TEST_F(GameMenuStateTest, EachStateSetsItsTimeScaleAndWidgets) {
    struct Case {
        std::string name;
        std::function<void(NGameMenu&)> enter;
        State state;
        float timeScale;  // the scale before is 0.7
        std::set<std::string> shown;
    };
    const Case cases[] = {
        {"pause",
         [](NGameMenu& m) { m.OnPauseButton_Click(); },
         State::Pause,
         0,
         {"menuPause", "menuButton", "playBackButton"}},
        {"shop", [](NGameMenu& m) { m.OnShopEnter(); }, State::Shop, 0, {}},
        {"back from the shop", [](NGameMenu& m) { m.GameFromShop(); }, State::Normal, 1, {"pauseButton"}},
        {"won", [](NGameMenu& m) { m.OnWon(); }, State::Win, 0.7f, {"menuButton", "winLabel"}},
        {"lost", [](NGameMenu& m) { m.OnLost(); }, State::Loss, 0.7f, {"menuButton", "lossLabel"}},
        {"play back after the win",
         [](NGameMenu& m) {
             m.OnWon();
             m.OnPlayBackButton_Click();
         },
         State::Normal,
         1,
         {"pauseButton"}},
        {"to the menu", [](NGameMenu& m) { m.OnMenuButton_Click(); }, State::Loading, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        OpenBattle();
        EXPECT_EQ(Menu().State(), State::Normal);
        // 0.7 is neither 0 nor 1, so a state that sets the scale can be told from one that keeps
        // it. It has to be set after the battle opens and before the state is entered.
        engine::Time::SetTimeScale(0.7f);
        c.enter(Menu());
        EXPECT_EQ(Menu().State(), c.state);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
        EXPECT_EQ(ShownWidgets(Menu()), c.shown);
    }
}

// From Win or Loss the back key leaves for the menu scene, as the menu button does.
TEST_F(GameMenuStateTest, TheBackKeyActsByState) {
    struct Case {
        std::string name;
        std::function<void(NGameMenu&)> enter;
        State after;  // while the battle scene still shows
        std::string scene;
    };
    const Case cases[] = {
        {"normal pauses", [](NGameMenu&) {}, State::Pause, "Loca_1"},
        {"pause resumes", [](NGameMenu& m) { m.OnPauseButton_Click(); }, State::Normal, "Loca_1"},
        {"shop stays", [](NGameMenu& m) { m.OnShopEnter(); }, State::Shop, "Loca_1"},
        {"win leaves", [](NGameMenu& m) { m.OnWon(); }, State::Win, "menu"},
        {"loss leaves", [](NGameMenu& m) { m.OnLost(); }, State::Loss, "menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        OpenBattle();
        c.enter(Menu());
        // One press must act in only one of the two frames: acting in both would pause and then
        // resume, and the first case would end in Normal instead of Pause.
        engine::Input::PressKey(engine::KeyCode::Escape);
        engine->Step(kFrame);
        engine->Step(kFrame);
        EXPECT_EQ(Showing(), c.scene);
        // After a win or a loss the menu scene shows, so the state is compared only in the cases
        // that stay in the battle scene.
        if (c.scene == "Loca_1") {
            EXPECT_EQ(Menu().State(), c.after);
        }
    }
}

TEST_F(GameMenuStateTest, TheBackKeyIsIgnoredWithoutKeyboardEvents) {
    // Assigned before the battle opens. With keyboard events on, the same press in Normal pauses,
    // so a state still Normal shows that the flag blocks the key.
    setupMenu = [](NGameMenu& m) { m.UseKeyboardEvents = false; };
    OpenBattle();
    engine::Input::PressKey(engine::KeyCode::Escape);
    engine->StepFrames(2, kFrame);
    EXPECT_EQ(Menu().State(), State::Normal);
}

TEST_F(GameMenuStateTest, ANextLevelOutsideTheBuildIsLoggedAndTheOldOneStays) {
    OpenBattle();
    // A valid name goes in first, so that the refused one has a value to leave untouched; the
    // level numbers 3 and 9 below work the same way.
    Menu().SetNextLevelName("menu");
    Menu().SetNextLevelName("nowhere");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Level nowhere not found!"));
    EXPECT_EQ(Menu().NextLevelName(), "menu");
    Menu().SetNextLevel(3);
    Menu().SetNextLevel(9);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Level 9 not found!"));
    EXPECT_EQ(Menu().NextLevel(), 3);
}

}  // namespace
}  // namespace battle_test
