/*
 * Runs the main menu through start-up, return visits, Play, the back key and the choice of the
 * next level. BootMenu opens a scene whose BuildMenu creates the menu with its Play and Settings
 * objects, while FinishStartUp completes the start-up. The order of these two decides the path:
 * booting first shows the menu waiting in Loading, finishing first gives a menu that is ready to
 * use. The parameterised fixtures reuse this set-up with a table of cases.
 */
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "foundation/Localizator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "sdk/VQBuildParamsInside.h"
#include "shell/CustomLevelLoader.h"
#include "shell/NMenu.h"

namespace shell_test {
namespace {

using engine::Application;
using engine::GameObject;
using engine::LogType;

// A menu scene: the menu with its Play and Settings objects.
class NMenuTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        UseScenes([this] { BuildMenu(); },
                  [] { GameObject::Create("Loader")->AddComponent<CustomLevelLoader>(); });
    }

    void BuildMenu() {
        menu = GameObject::Create("Menu")->AddComponent<NMenu>();
        menu->DebugMode = true;
        play = GameObject::Create("Play");
        settings = GameObject::Create("Settings");
        menu->playButton = play;
        menu->settingsButton = settings;
    }

    // The menu starts in the first frame; its watch on the localizer looks again in the next.
    void BootMenu() {
        engine->Boot(1);
        engine->StepFrames(2);
    }

    // ControlsShown and ControlsHidden are not opposites: if only one of the two objects is
    // active, both return false, so a half-shown menu fails either check.
    bool ControlsShown() const { return play->activeSelf() && settings->activeSelf(); }
    bool ControlsHidden() const { return !play->activeSelf() && !settings->activeSelf(); }

    // Filled by BuildMenu when the menu scene opens, so a test can use them only after BootMenu.
    engine::Ref<NMenu> menu;
    engine::Ref<GameObject> play, settings;
};

TEST_F(NMenuTest, PlayStaysHiddenUntilTheStartUpHasReadiedTheLocalizer) {
    int initCompletes = 0;
    BootMenu();
    // The menu exists only after the boot, and the event has not fired yet because the start-up is
    // still open.
    menu->OnInitComplete.Subscribe([&] { ++initCompletes; });
    engine->StepFrames(10);
    EXPECT_TRUE(ControlsHidden());
    EXPECT_EQ(menu->State(), NMenuState::Loading);
    EXPECT_TRUE(log->Contains(LogType::Log, "NMenu: Wait for CustomCode"));
    EXPECT_FALSE(NMenu::S().InitComplete);

    FinishStartUp();
    EXPECT_TRUE(Localizator::isInited());
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(menu->State(), NMenuState::Normal);
    EXPECT_TRUE(NMenu::S().InitComplete);
    EXPECT_EQ(initCompletes, 1);
    for (const char* line :
         {"NMenu: CustomCode loaded", "NMenu: Continue First Load", "NMenu: Set banner to False"})
        EXPECT_TRUE(log->Contains(LogType::Log, line)) << line;
}

TEST_F(NMenuTest, PlayShowsOnceTheLocalizerIsReadiedElsewhere) {
    BootMenu();
    Localizator::Init();
    // Readying the localizer does not itself reveal the controls; the menu notices it when it
    // looks again in the next frame.
    EXPECT_TRUE(ControlsHidden());
    engine->StepFrames(1);
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(menu->State(), NMenuState::Normal);
    EXPECT_FALSE(NMenu::S().InitComplete);  // the start-up has not finished yet
}

TEST_F(NMenuTest, AReturnToTheMenuShowsPlayAtOnce) {
    Localizator::Init();
    // Both conditions are set before the boot, as an earlier visit in the same run would leave
    // them, so the menu skips the wait.
    NMenu::S().InitComplete = true;
    BootMenu();
    EXPECT_TRUE(ControlsShown());
    EXPECT_EQ(menu->State(), NMenuState::Normal);
    EXPECT_TRUE(log->Contains(LogType::Log, "NMenu: Continue Next Load"));
    EXPECT_FALSE(log->Contains(LogType::Log, "NMenu: Wait for CustomCode"));
}

TEST_F(NMenuTest, ThePlaceholderBundleOfTheTemplateIsReported) {
    BootMenu();
    // Set while the start-up is still open, because the bundle is checked when it finishes. The
    // spaces around the bundle do not hide the placeholder.
    menu->NeedToCheckBuildParams = true;
    VQConfigsParser::VQBuildParamsInside::Get().bundle = "  Com.Company.Template ";
    FinishStartUp();
    EXPECT_TRUE(log->Contains(LogType::Error, "FATAL ERROR: You need to provide valid vq_builds.txt!"));
    // The error is only logged; the menu still opens.
    EXPECT_TRUE(ControlsShown());
}

TEST_F(NMenuTest, ASecondMenuRemovesItself) {
    UseScenes([this] {
        BuildMenu();
        GameObject::Create("Copy")->AddComponent<NMenu>();
    });
    BootMenu();
    EXPECT_EQ(NMenu::S().Instance.Get(), menu.Get());
    // Only the component is removed. The "Copy" object itself stays, and the first menu remains
    // the Instance.
    EXPECT_EQ(GameObject::Find("Copy")->GetComponent<NMenu>(), nullptr);
    // A single line shows that the second menu went away without starting a wait of its own.
    EXPECT_EQ(log->Count("NMenu: Wait for CustomCode"), 1);
}

struct PlayCase {
    std::string nextLevelName;
    std::string arrival;
};

class NMenuPlayTest : public NMenuTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(NMenuPlayTest, GoesThroughTheLoadingSceneToTheNextSceneOrTheNamedOne) {
    // With the start-up finished before the boot, Play can be used as soon as BootMenu returns.
    FinishStartUp();
    BootMenu();
    NMenu::SetNextLevelName(GetParam().nextLevelName);
    menu->OnPlayButton_Click();
    EXPECT_EQ(menu->State(), NMenuState::Loading);
    EXPECT_TRUE(ControlsHidden());
    ASSERT_TRUE(StepUntilShowing(GetParam().arrival));
    // The whole list is compared, so skipping the loading scene or opening a scene twice fails
    // even when the arrival is right.
    EXPECT_EQ(opened, (std::vector<std::string>{"menu", "loading", GetParam().arrival}));
}

// An empty name falls back to the next level's number, which leads to "battle" here; a name that
// is set takes precedence over the number.
INSTANTIATE_TEST_SUITE_P(Targets, NMenuPlayTest,
                         ::testing::Values(PlayCase{"", "battle"}, PlayCase{"start", "start"}));

struct BackKeyCase {
    NMenuState state;
    engine::RuntimePlatform platform;
    bool quits;
    NMenuState after;
};

class NMenuBackKeyTest : public NMenuTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(NMenuBackKeyTest, ActsByState) {
    const BackKeyCase& c = GetParam();
    Application::Facts().platform = c.platform;
    FinishStartUp();
    BootMenu();
    // The state is forced after the boot, because the menu would otherwise always be in Normal at
    // this point.
    menu->SetState(c.state);
    engine::Input::PressKey(engine::KeyCode::Escape);
    engine->StepFrames(2);
    EXPECT_EQ(Application::quitRequested(), c.quits);
    EXPECT_EQ(menu->State(), c.after);
    // The controls belong to Normal alone, so closing Settings or Statistic must bring them back
    // and Loading must keep them hidden.
    EXPECT_EQ(ControlsShown(), c.after == NMenuState::Normal);
}

using engine::RuntimePlatform;
// The key quits only from Normal on Android; the same state on IPhonePlayer ignores it. Settings
// and Statistic go back to Normal without quitting, and Loading ignores the key so that a running
// load is not interrupted.
INSTANTIATE_TEST_SUITE_P(
    States, NMenuBackKeyTest,
    ::testing::Values(
        BackKeyCase{NMenuState::Normal, RuntimePlatform::Android, true, NMenuState::Normal},
        BackKeyCase{NMenuState::Normal, RuntimePlatform::IPhonePlayer, false, NMenuState::Normal},
        BackKeyCase{NMenuState::Settings, RuntimePlatform::Android, false, NMenuState::Normal},
        BackKeyCase{NMenuState::Statistic, RuntimePlatform::Android, false, NMenuState::Normal},
        BackKeyCase{NMenuState::Loading, RuntimePlatform::Android, false, NMenuState::Loading}));

TEST_F(NMenuTest, NextLevelSettersKeepOnlyScenesOfTheBuild) {
    struct Step {
        std::function<void()> set;
        int nextLevel;
        std::string nextLevelName;
        std::string error;  // empty: none
    };
    // Each step starts from what the previous one left. A rejected number or name keeps the last
    // accepted value, so 9 leaves 2 and "harbour" leaves "battle". An empty name is accepted and
    // clears the name without touching the number.
    const Step steps[] = {
        {[] { NMenu::SetNextLevel(2); }, 2, "", ""},
        {[] { NMenu::SetNextLevel(9); }, 2, "", "Level 9 not found!"},
        {[] { NMenu::SetNextLevelName("battle"); }, 2, "battle", ""},
        {[] { NMenu::SetNextLevelName("harbour"); }, 2, "battle", "Level harbour not found!"},
        {[] { NMenu::SetNextLevelName(""); }, 2, "", ""},
    };
    EXPECT_EQ(NMenu::NextLevel(), 1);
    for (const Step& step : steps) {
        // Cleared for each step, so an error from an earlier one cannot satisfy or spoil this
        // check.
        log->Clear();
        step.set();
        EXPECT_EQ(NMenu::NextLevel(), step.nextLevel);
        EXPECT_EQ(NMenu::NextLevelName(), step.nextLevelName);
        if (step.error.empty())
            EXPECT_TRUE(log->lines().empty());
        else
            EXPECT_TRUE(log->Contains(LogType::Error, step.error)) << step.error;
    }
}

// isLevelLocked answers false for a level without a saved entry and true after UnlockLevel. Each
// level has its own entry, so unlocking 3 leaves 4 unchanged, and the number 3 is saved as 1 under
// "Level_unlocked_3".
TEST_F(NMenuTest, UnlockedLevelsAreSavedByNumberAndByName) {
    EXPECT_FALSE(NMenu::isLevelLocked(3));
    EXPECT_FALSE(NMenu::isLevelLocked("battle"));
    NMenu::UnlockLevel(3);
    NMenu::UnlockLevel("battle");
    StartEngine();  // a new run on the same data folder
    EXPECT_TRUE(NMenu::isLevelLocked(3));
    EXPECT_TRUE(NMenu::isLevelLocked("battle"));
    EXPECT_FALSE(NMenu::isLevelLocked(4));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Level_unlocked_3"), 1);
}

}  // namespace
}  // namespace shell_test
