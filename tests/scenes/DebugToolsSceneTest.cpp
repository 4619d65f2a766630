/*
 * Checks which debug aids a build offers, as decided by its build type and its development flag
 * together. Both are shared state that a test sets itself: through IntoMenu when it needs the
 * running app, or directly when it only asks the two deciding functions. The scene tests then look
 * for the aids in the menu and the battle, and press the test buttons to see that they end a
 * battle with its result and pay.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/EnemyShip.h"
#include "battle/NGameMenu.h"
#include "battle/ScoreResult.h"
#include "foundation/Debuger.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/ui/UI.h"
#include "scenes/DebugWidgets.h"
#include "sdk/VQBuildParamsInside.h"
#include "support/AdDeviceScope.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;

class DebugToolsSceneTest : public testing_support::AppTest {
protected:
    // The menu up, its start-up done (so the build file is read), in a build of this type.
    void IntoMenu(const std::string& buildType, bool development) {
        StartApp();
        engine::Application::Facts().developmentBuild = development;
        ASSERT_TRUE(StepUntil([] { return InScene("menu"); }));
        // Set only once the menu scene is active: start-up reads the build file, and a type
        // written before that could be replaced by the file's.
        VQConfigsParser::VQBuildParamsInside::Get().build_type = buildType;
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    }
};

TEST_F(DebugToolsSceneTest, AScreenshotBuildsTestButtonEndsTheBattleWithItsResultAndHides) {
    testing_support::AdDeviceScope noAds("none");
    struct Case {
        const char* button;
        const char* label;
        NGameMenuState state;
        int coins;
    };
    for (const Case& c : {Case{"Win", "Canvas/Result/Win", NGameMenuState::Win, 50},
                          Case{"Lose", "Canvas/Result/Loss", NGameMenuState::Loss, 10}}) {
        SCOPED_TRACE(c.button);
        IntoMenu("screenshot", false);
        ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
        ASSERT_TRUE(StepUntil([] { return InScene("Loca_1") && !EnemyShip::S().listTEnemyShips.empty(); }));
        engine->StepFrames(2);
        ASSERT_TRUE(CanPress(std::string("Canvas/TestButtons/") + c.button));
        EXPECT_FALSE(Shows("FpsCounter"));  // a screenshot build keeps its screen clean

        // The payment is measured from the balance before the press, so it doesn't matter what an
        // earlier round left in the store.
        const int coinsBefore = engine::PlayerPrefs::GetInt("MoneyAmount");
        ASSERT_TRUE(engine::UI::Click(std::string("Canvas/TestButtons/") + c.button));
        // No frame is stepped between the press and these checks, so the result must be decided
        // and shown within the click itself; only the coins are given time to arrive.
        EXPECT_EQ(NGameMenu::S().Instance->State(), c.state);
        EXPECT_TRUE(ScoreResult::S().Instance->IsResultDecided());
        EXPECT_TRUE(Shows(c.label));
        EXPECT_FALSE(Shows("Canvas/TestButtons"));
        EXPECT_TRUE(
            StepUntil([&] { return engine::PlayerPrefs::GetInt("MoneyAmount") == coinsBefore + c.coins; }));
    }
}

TEST_F(DebugToolsSceneTest, AReleaseBattleHidesTheTestButtonsAndTheFrameRate) {
    IntoMenu("release", false);
    EXPECT_FALSE(Shows("Canvas/DebugRoute"));
    ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
    // Waiting for an enemy proves the battle is up; otherwise the checks for hidden objects would
    // pass on a scene that hasn't loaded.
    ASSERT_TRUE(StepUntil([] { return InScene("Loca_1") && !EnemyShip::S().listTEnemyShips.empty(); }));
    EXPECT_FALSE(Shows("Canvas/TestButtons"));
    EXPECT_FALSE(Shows("FpsCounter"));
}

TEST_F(DebugToolsSceneTest, TheMenusDebugRouteNamesTheOlderBattleScene) {
    IntoMenu("release", true);
    ASSERT_TRUE(Shows("Canvas/DebugRoute"));
    EXPECT_EQ(GameObject::Find("Canvas/DebugRoute")->GetComponent<Debuger>()->strName, "Loca_2");
}

TEST_F(DebugToolsSceneTest, TheDebugRouteAndTheFrameRateShowOnlyOutsideAReleaseBuild) {
    StartEngine();
    struct Case {
        const char* buildType;
        bool development, route, frameRate;
    };
    // The development flag outweighs the type: "release" shows neither aid without it and both
    // with it. Without the flag, "screenshot" keeps the route but drops the frame rate, while
    // "test" shows both.
    const Case cases[] = {
        {"release", false, false, false},   {"release", true, true, true},    {"test", false, true, true},
        {"screenshot", false, true, false}, {"screenshot", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.buildType) + (c.development ? " development" : ""));
        VQConfigsParser::VQBuildParamsInside::Get().build_type = c.buildType;
        engine::Application::Facts().developmentBuild = c.development;
        EXPECT_EQ(scenes::ShowsDebugRoute(), c.route);
        EXPECT_EQ(scenes::ShowsFrameRate(), c.frameRate);
    }
}

}  // namespace
