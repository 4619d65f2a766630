/*
 * Boots the whole app on a simulated device and checks the menu's extras, from the help pages to
 * the way into battle. A test sets the device's screen and memory, boots scene 0 and steps frames
 * until the menu is up. It then acts on objects by their path and reads the results back from
 * their components. The tests step the frames themselves, so an expectation right after a click
 * sees what the click itself did.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/NGameMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/system/QualitySettings.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "shell/MoneyBehaviour.h"
#include "shell/NMenu.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::UI;

// The whole app on a device of the given screen and memory, booted from the start-up scene.
class MenuExtrasTest : public testing_support::EngineTest {
protected:
    void BootToMenu(int width = 1920, int height = 1080, int memoryMB = 4096) {
        // The device's facts are set before Boot, so the start-up scene already runs with them;
        // MenuFrames and MenuQuality depend on this order.
        StartEngine();
        auto& device = engine::Application::Facts();
        device.screenWidth = width;
        device.screenHeight = height;
        device.systemMemoryMB = memoryMB;
        scenes::InstallGame();
        engine->Boot(0);
        ASSERT_TRUE(StepUntil([] { return Text("Canvas/Play/Text") == "Play"; }));
        engine->StepFrames(2);  // the menu's own watch on the localizer looks once more
    }
    // The condition is tested before each step, so one that already holds costs no frame, and once
    // more for the result, so it must bear repeated calls. The default 900 frames at 1/60 s make
    // 15 seconds of game time.
    bool StepUntil(const std::function<bool()>& done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i) engine->Step(1.0 / 60);
        return done();
    }
    static bool Shows(const std::string& path) { return GameObject::Find(path) != nullptr; }
    static std::string Text(const std::string& path) {
        // A missing object, a missing Text and a disabled one all read as "", so a wait for a
        // label goes on until it is enabled.
        const GameObject* o = GameObject::Find(path);
        const auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text && text->enabled() ? text->text : "";
    }
    static const std::string kPanel;
};
const std::string MenuExtrasTest::kPanel = "Canvas/HelpPanel";

TEST_F(MenuExtrasTest, TheHelpPagesAreSweptTurnedAndPickedAndTheBackKeyClosesThem) {
    BootToMenu();
    ASSERT_TRUE(UI::Click("Canvas/Help"));
    engine->StepFrames(3);
    ASSERT_TRUE(Shows(kPanel));
    EXPECT_EQ(NMenu::S().Instance->State(), NMenuState::Select);
    EXPECT_FALSE(Shows("Canvas/Play"));
    EXPECT_EQ(Text(kPanel + "/Pages/Sail/Title"), "Sails and wind");
    EXPECT_EQ(Text(kPanel + "/Counter"), "1 / 4");

    const engine::Vector2 finger{960, 540};
    ASSERT_TRUE(UI::BeginDrag(kPanel + "/Pages", finger));
    // The finger travels 400 pixels left in two moves with a frame between them, which turns one
    // page.
    UI::Drag(kPanel + "/Pages", finger + engine::Vector2{-200, 0});
    engine->Step(1.0 / 60);
    UI::EndDrag(kPanel + "/Pages", finger + engine::Vector2{-400, 0});
    EXPECT_EQ(Text(kPanel + "/Counter"), "2 / 4");
    ASSERT_TRUE(UI::Click(kPanel + "/Next"));
    EXPECT_EQ(Text(kPanel + "/Counter"), "3 / 4");
    ASSERT_TRUE(UI::Click(kPanel + "/Dots/Dot0"));
    EXPECT_EQ(Text(kPanel + "/Counter"), "1 / 4");
    // Going back from page 1 wraps round to page 4; the two seconds let the slide end with the
    // Upgrade page at rest at x 0.
    ASSERT_TRUE(UI::Click(kPanel + "/Previous"));
    engine->StepSeconds(2);
    EXPECT_EQ(Text(kPanel + "/Counter"), "4 / 4");
    EXPECT_NEAR(GameObject::Find(kPanel + "/Pages/Upgrade")
                    ->GetComponent<engine::RectTransform>()
                    ->anchoredPosition.x,
                0, 0.01f);
    engine->StepSeconds(6);  // the pages turn on by themselves
    // Page 4 wraps to page 1. The eight seconds since Previous must hold just one such turn, as a
    // second would show "2 / 4".
    EXPECT_EQ(Text(kPanel + "/Counter"), "1 / 4");

    engine::Input::PressKey(engine::KeyCode::Escape);
    engine->StepFrames(2);
    EXPECT_FALSE(Shows(kPanel));
    EXPECT_TRUE(Shows("Canvas/Play"));
    EXPECT_TRUE(Shows("Canvas/Help"));
}

TEST_F(MenuExtrasTest, TheHelpPanelFadesIn) {
    BootToMenu();
    ASSERT_TRUE(UI::Click("Canvas/Help"));
    const auto* image = GameObject::Find(kPanel)->GetComponent<engine::Image>();
    // No frame has run since the click, so the fade still stands at its start.
    EXPECT_FLOAT_EQ(image->color.a, 0);
    engine->StepSeconds(0.3);
    EXPECT_FLOAT_EQ(image->color.a, 1);
}

struct Device {
    int width, height;
    const char* frame;
};

class MenuFrames : public MenuExtrasTest, public ::testing::WithParamInterface<Device> {};

TEST_P(MenuFrames, TheFrameMadeForTheNearestAspectRatioShows) {
    BootToMenu(GetParam().width, GetParam().height);
    // All three frames are checked, so the two that don't fit must be hidden. For example, 2436 by
    // 1125 is about 2.17, nearer to 19:9 (2.11) than to 16:9 (1.78).
    for (const char* frame : {"Frame4x3", "Frame16x9", "Frame19x9"})
        EXPECT_EQ(Shows(std::string("Canvas/Frames/") + frame), frame == std::string(GetParam().frame))
            << frame;
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuFrames,
                         ::testing::Values(Device{1920, 1080, "Frame16x9"}, Device{1024, 768, "Frame4x3"},
                                           Device{2436, 1125, "Frame19x9"}));

struct Memory {
    int megabytes;
    int quality;
};

class MenuQuality : public MenuExtrasTest, public ::testing::WithParamInterface<Memory> {};

TEST_P(MenuQuality, TheStartUpsQualityPluginPicksTheLevelForTheDevicesMemory) {
    BootToMenu(1920, 1080, GetParam().megabytes);
    EXPECT_TRUE(Shows("CustomQualitySetup"));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), GetParam().quality);
}

// The step from level 0 to 1 lies between 1000 and 1500 MB; doubling 3000 MB raises the level no
// further.
INSTANTIATE_TEST_SUITE_P(Devices, MenuQuality,
                         ::testing::Values(Memory{1000, 0}, Memory{1500, 1}, Memory{3000, 2},
                                           Memory{6000, 2}));

TEST_F(MenuExtrasTest, ARefusedPaymentBlinksTheWalletAndPlayPulsesEvenWhilePaused) {
    BootToMenu();
    // Scaled time stands still from here on, so the blink and the pulse must run on unscaled time
    // to pass.
    engine::Time::SetTimeScale(0);
    const auto* amount = GameObject::Find("Canvas/Money/Amount")->GetComponent<engine::Text>();
    MoneyBehaviour::CheckAndBuy(1000000);
    engine->StepFrames(5);
    EXPECT_LT(amount->color.g, 0.9f);
    EXPECT_GT(amount->transform().localScale().x, 1.1f);
    engine->StepSeconds(1.5);
    EXPECT_EQ(amount->color, engine::Color::White());
    EXPECT_GT(GameObject::Find("Canvas/Play")->transform().localScale().x, 1.0f);
}

TEST_F(MenuExtrasTest, TheLoadingScreenSpinsAndTheBattlesPauseButtonPauses) {
    BootToMenu();
    // Play's label can show before the button takes presses, so the click waits for it.
    ASSERT_TRUE(StepUntil([] { return UI::FindButton("Canvas/Play")->IsInteractable(); }));
    UI::Click("Canvas/Play");
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name == "loading"; }));
    engine->StepFrames(2);
    EXPECT_NE(GameObject::Find("Canvas/Spinner")->transform().localEulerAngles().z, 0);
    EXPECT_TRUE(Shows("Canvas/Wait"));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name == "Loca_1"; }));
    engine->StepFrames(2);  // the button listens from its first frame
    ASSERT_TRUE(UI::Click("Canvas/Pause"));
    EXPECT_EQ(NGameMenu::S().Instance->State(), NGameMenuState::Pause);
}

}  // namespace
