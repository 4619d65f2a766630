/*
 * Plays the app through mouse and key events: the menu up to the loading scene, the steering
 * wheel, the pause, the console and the debug menu. A test starts either the whole app or, through
 * IntoBattle, the battle scene directly. Widgets are looked up by path, and the centres of their
 * rectangles become the points to click. A test that needs another project setting calls
 * AssetsWith before it opens the window, because the assets folder is handed over at that moment.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "WindowTest.h"
#include "battle/SteeringWheel.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "scenes/GameScenes.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/VQLoggerConsole.h"
#include "support/AdDeviceScope.h"
#include "support/TempDir.h"

namespace testing_support {
namespace {

using engine::GameObject;
using engine::Vector2;

const std::string kStarterOffer = "OfferWindows/StarterPackOffer";
const std::string kDailyPanel = "Canvas/DailyBonus/Panel";

// The app in a window, played with the mouse and the keys as a person plays it there.
class WindowPlay : public WindowTest {
protected:
    static Vector2 CentreOf(const std::string& path) { return RectOf(path).center(); }
    static std::string ShownCross() {
        // The cross may stand in different corners, so the first one that shows decides the path.
        for (const char* corner : {"CrossTopLeft", "CrossTopRight", "CrossBottomLeft", "CrossBottomRight"})
            if (Shows(kStarterOffer + "/" + corner)) return kStarterOffer + "/" + corner;
        return "";
    }
    void IntoBattle() {
        ASSERT_TRUE(OpenWindow());
        // The build list has to be set before the scene's index is looked up in it by name.
        engine::SceneManager::SetBuildList(scenes::BuildList());
        engine->Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
        engine->StepFrames(3);
    }
    // The app's packaged files with a setting added to its project file, in a folder of the test's.
    void AssetsWith(const std::string& setting) {
        // The whole tree is copied, so the edit below touches only the test's own folder.
        std::filesystem::copy(NB_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
        const auto project = assets.path() / "StreamingAssets" / "vq_project.txt";
        std::stringstream text;
        // The text is read in full before the same file is opened with trunc, which empties it.
        text << std::ifstream(project).rdbuf();
        std::string content = text.str();
        // The setting goes right after the first brace, so {"a": 1} becomes {"x": 2,"a": 1}. The
        // added comma relies on the object already having a member.
        content.insert(content.find('{') + 1, setting + ",");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the app reads the file.
        std::ofstream(project, std::ios::trunc) << content;
        options.assetsDir = assets.path().string();
    }
    // A member rather than a local of AssetsWith, so it lasts as long as the test that runs from
    // it.
    TempDir assets;
};

TEST_F(WindowPlay, PlayClickedWithTheMouseOnceTheMenuIsClearOpensTheLoadingScene) {
    // Created before the app starts and kept in scope to the end of the test.
    AdDeviceScope noAds("none");
    StartAppInWindow();
    ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play") && Shows(kStarterOffer); }));
    const Vector2 play = CentreOf("Canvas/Play");
    MouseClick(play);  // the offer and its input block lie over it
    // Thirty frames give a click that wrongly got through time to load the scene, so the check
    // below is not passed merely by being early.
    engine->StepFrames(30);
    EXPECT_FALSE(log->Contains("Scene loaded: loading (3)"));

    ASSERT_TRUE(StepUntil([] { return !Shows("OfferBlock/View"); }, 600));
    // The cross is looked up only now, when the input block has gone and a click can reach it.
    MouseClick(CentreOf(ShownCross()));
    ASSERT_FALSE(Shows(kStarterOffer));
    MouseClick(CentreOf(kDailyPanel));
    ASSERT_TRUE(StepUntil([] { return !Shows(kDailyPanel); }));
    // Pressed, moved a little on the button and released on it, as a hand does.
    MouseDrag({play, play + Vector2{4, 2}});
    ASSERT_TRUE(StepUntil([this] { return log->Contains("Scene loaded: loading (3)"); }, 120));
}

TEST_F(WindowPlay, DraggingTheMouseRoundTheWheelTurnsItAndItSpringsBackWhenReleased) {
    IntoBattle();
    const Vector2 centre = CentreOf("Canvas/Wheel");
    Send({MouseAt(SDL_MOUSEBUTTONDOWN, centre + Vector2{0, 120})});
    // The pointer goes from (0, 120) above the hub through (-20, 100) and so on to (-120, 0) at
    // its left. That is a quarter turn, hence the 90 expected below.
    for (float step = 1; step <= 6; ++step)  // round to the left of the hub
        Send({MouseAt(SDL_MOUSEMOTION, centre + Vector2{-20 * step, 120 - 20 * step})});
    // The button is still down during this second, so the wheel must hold its angle and not spring
    // back.
    engine->StepSeconds(1);
    EXPECT_FLOAT_EQ(SteeringWheel::S().steerAngle, 90);
    Send({MouseAt(SDL_MOUSEBUTTONUP, centre + Vector2{-120, 0})});
    engine->StepSeconds(1);
    EXPECT_FLOAT_EQ(SteeringWheel::S().steerAngle, 0);
}

TEST_F(WindowPlay, EscapePausesTheBattleAndEscapeAgainResumesIt) {
    IntoBattle();
    ASSERT_EQ(engine::Time::timeScale(), 1);
    Send({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)});
    engine->StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Frames go on being stepped while the time scale is 0, which is how the second press can be
    // noticed at all.
    Send({Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYUP, SDLK_ESCAPE)});
    engine->StepFrames(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(WindowPlay, TheShakeKeyTogglesTheConsoleWhereTheProjectEnablesIt) {
    AssetsWith(R"("enable_vqlogger_console": "yes")");
    StartAppInWindow();
    // The console's instance appears only some way into the run, so the reference is taken after
    // this wait.
    ASSERT_TRUE(StepUntil([] { return VQLoggerConsole::S().Instance.Get() != nullptr; }));
    VQLoggerConsole& console = *VQLoggerConsole::S().Instance;
    // The starting state is read, not assumed, so the test checks the toggle whichever way the
    // console begins.
    const bool shown = console.visible;
    Send({Key(SDL_KEYDOWN, SDLK_F5), Key(SDL_KEYUP, SDLK_F5)});
    EXPECT_EQ(console.visible, !shown);
    // Quiet frames between the presses keep the two shakes apart.
    engine->StepFrames(2);
    Send({Key(SDL_KEYDOWN, SDLK_F5), Key(SDL_KEYUP, SDLK_F5)});
    EXPECT_EQ(console.visible, shown);
}

TEST_F(WindowPlay, AClickOnADebugMenuButtonRunsIt) {
    AssetsWith(R"("custom_code_debug": true)");
    StartAppInWindow();
    ASSERT_TRUE(ReachMenu());
    auto& host = *CustomCode::CustomResourcesManager::S().Instance;
    ASSERT_TRUE(host.debugMenu);
    // A frame is run first, so that the last GUI pass holds the menu's buttons.
    engine->StepFrames(1);
    const auto* button = engine::GUI::FindInLastPass(engine::GUI::Kind::Button, "Metrova");
    ASSERT_TRUE(button);
    // The GUI counts from the upper left, as the desktop does; its record is redone each pass.
    const int x = int(button->rect.x + button->rect.width / 2),
              y = int(button->rect.y + button->rect.height / 2);
    // Mouse takes the point as it is, whereas MouseAt would flip y. Press and release fall in
    // separate frames, so the GUI sees the button held before it is let go.
    Send({Mouse(SDL_MOUSEBUTTONDOWN, x, y)});
    Send({Mouse(SDL_MOUSEBUTTONUP, x, y)});
    engine->StepFrames(1);
    EXPECT_EQ(host.debugMenuState(), CustomCode::CustomResourcesManager::DebugMenuState::Metrova);
}

}  // namespace
}  // namespace testing_support
