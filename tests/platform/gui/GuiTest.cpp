/*
 * Checks the GUI by running components that draw in OnGUI and then reading what the last pass
 * recorded. Input is set before a Step, as a click by label, a drag by window id or finger
 * positions, and it shows in what the control calls return during a later pass. The components
 * therefore store those results themselves: press counts, toggle state and window rectangle. The
 * fixture's Menu also draws in the window and finger tests, in the top left corner, away from the
 * places they touch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/render/Texture2D.h"
#include "platform/system/Application.h"
#include "support/EngineFixture.h"

namespace {

using engine::GUI;

// Draws a box, and a button while `showButton` is on; counts the button's presses.
class Menu : public engine::Component {
public:
    bool showButton = true;
    int presses = 0;
    void OnGUI() override {
        GUI::Box({0, 0, 100, 100}, "Title");
        // With showButton off, Button is not called at all, so that pass has no control that could
        // take a click.
        if (showButton && GUI::Button({0, 10, 50, 20}, "Go")) ++presses;
    }
};

class GuiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        menu = engine::GameObject::Create("menu")->AddComponent<Menu>();
    }
    Menu* menu = nullptr;
};

TEST_F(GuiTest, EachPassIsRecordedAndAClickAnswersInTheNextPassOnly) {
    engine->Step(0.01);
    ASSERT_EQ(GUI::LastPass().size(), 2u);
    EXPECT_TRUE(GUI::FindInLastPass(GUI::Kind::Box, "Title"));
    GUI::Click("Go");
    engine->Step(0.01);
    // The second step shows that the click is not answered twice.
    engine->Step(0.01);
    EXPECT_EQ(menu->presses, 1);

    // A click that no button of the next pass takes is dropped, not kept for a later one.
    menu->showButton = false;
    GUI::Click("Go");
    engine->Step(0.01);
    EXPECT_FALSE(GUI::FindInLastPass(GUI::Kind::Button, "Go"));
    menu->showButton = true;
    engine->Step(0.01);
    EXPECT_EQ(menu->presses, 1);
}

// A window holding a scroll view and a tinted label, with a drag area when `draggable`.
class Panel : public engine::Component {
public:
    bool draggable = true;
    engine::Rect window{100, 50, 400, 300};
    std::shared_ptr<engine::Texture2D> image = std::make_shared<engine::Texture2D>(8, 8);
    void OnGUI() override {
        image->name = "mark";
        // Window returns the rectangle moved by any drag. It has to be stored, or the next pass
        // would draw the window at its old place.
        window = GUI::Window(
            7, window,
            [this](int) {
                // The view is 200 high over content 400 high and scrolled by 40, so content at y
                // 60 appears 20 below the top of the view.
                GUI::BeginScrollView({10, 20, 380, 200}, {0, 40}, {0, 0, 380, 400});
                GUI::SetColor(engine::Color::Red());
                GUI::Label({0, 60, 100, 20}, "row");
                // From here on positions count from the window again, without the scroll offset.
                // The colour set inside the view is not put back.
                GUI::EndScrollView();
                GUI::Toggle({0, 250, 50, 20}, false, engine::GUIContent{"on", image, "tip"},
                            GUI::skin().toggle);
                // A width of 10000 reaches far past the window, so the strip covers its top edge
                // at whatever width the window has.
                if (draggable) GUI::DragWindow({0, 0, 10000, 20});
            },
            "Panel");
    }
};

TEST_F(GuiTest, ControlsInsideWindowsAndScrollViewsAreRecordedWhereTheyAreOnTheScreen) {
    auto* panel = engine::GameObject::Create("panel")->AddComponent<Panel>();
    engine->Step(0.01);
    const auto* row = GUI::FindInLastPass(GUI::Kind::Label, "row");
    ASSERT_TRUE(row);
    // Here x is 100 + 10 - 0 + 0 = 110, and y is 50 + 20 - 40 + 60 = 90.
    EXPECT_EQ(row->rect, (engine::Rect{110, 90, 100, 20}));  // window + view - scroll + its own place
    EXPECT_EQ(row->color, engine::Color::Red());
    const auto* toggle = GUI::FindInLastPass(GUI::Kind::Toggle, "on");
    EXPECT_EQ(toggle->rect, (engine::Rect{100, 300, 50, 20}));
    EXPECT_EQ(toggle->color, engine::Color::Red());  // the tint holds for the rest of the pass
    EXPECT_EQ(toggle->image, "mark");
    EXPECT_EQ(toggle->tooltip, "tip");
    // This box belongs to the fixture's Menu, which draws in the same pass as the panel.
    EXPECT_EQ(GUI::FindInLastPass(GUI::Kind::Box, "Title")->color,
              engine::Color::White());  // each pass starts white

    // 7 is the id that Panel passes to Window. The offset is added to the position: 100 + 25 = 125
    // and 50 - 10 = 40.
    GUI::Drag(7, {25, -10});
    engine->Step(0.01);
    EXPECT_EQ(panel->window, (engine::Rect{125, 40, 400, 300}));
    engine->Step(0.01);
    EXPECT_EQ(panel->window, (engine::Rect{125, 40, 400, 300}));  // one drag moves it once

    panel->draggable = false;  // without a drag area it stays put
    GUI::Drag(7, {25, -10});
    engine->Step(0.01);
    EXPECT_EQ(panel->window, (engine::Rect{125, 40, 400, 300}));
}

// A draggable window with a button and a toggle, worked by fingers.
class FingerPanel : public engine::Component {
public:
    engine::Rect window{100, 50, 400, 300};
    bool on = false;
    int presses = 0;
    void OnGUI() override {
        window = GUI::Window(
            9, window,
            [this](int) {
                if (GUI::Button({10, 100, 100, 40}, "Press")) ++presses;
                // The current state goes in and the state after any tap comes back, so without the
                // assignment a flip would be lost.
                on = GUI::Toggle({10, 200, 100, 40}, on, "Switch");
                GUI::DragWindow({0, 0, 10000, 30});
            },
            "Panel");
    }
};

struct GuiFingerCase {
    const char* name;
    std::vector<engine::Vector2> path;  // finger 0, a frame a point, in GUI coordinates; then lifted
    int presses;
    bool on;
    engine::Rect window;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GuiFingerCase. Failures then show the case's name instead of its bytes.
void PrintTo(const GuiFingerCase& c, std::ostream* out) { *out << c.name; }

class GuiFingers : public GuiTest, public ::testing::WithParamInterface<GuiFingerCase> {};

TEST_P(GuiFingers, WorkTheControlsOfTheLastPass) {
    const GuiFingerCase& c = GetParam();
    auto* panel = engine::GameObject::Create("panel")->AddComponent<FingerPanel>();
    // A pass has to run before the finger comes down, because fingers work on the controls that
    // the last pass recorded.
    engine->Step(0.01);
    const float height = static_cast<float>(engine::Screen::height());
    for (const engine::Vector2& at : c.path) {
        // Input counts y up from the bottom of the screen and the GUI counts it down from the top,
        // so y is turned over. The id stays 0 along the path, which makes the points one movement
        // and not several touches.
        engine::Input::SetFingers({{0, {at.x, height - at.y}}});
        engine->Step(0.01);
    }
    engine::Input::SetFingers({});
    // These frames give the lift time to reach the controls and a pass time to answer it, before
    // the results are read.
    engine->StepFrames(2, 0.01);
    EXPECT_EQ(panel->presses, c.presses);
    EXPECT_EQ(panel->on, c.on);
    EXPECT_EQ(panel->window, c.window);
}

// This must match the rectangle FingerPanel starts with, as it is the expected result wherever
// nothing drags the window.
const engine::Rect kPlaced{100, 50, 400, 300};

// With the window at (100, 50), the button covers x 110 to 210 and y 150 to 190 on the screen, and
// the toggle y 250 to 290. So (150, 170) hits the button and (300, 170) is off it. The drag strip
// ends at y 80: a finger down at (200, 60) grabs it, and ending at (300, 100) moves the window by
// (100, 40) to (200, 90). The start at (400, 300) lies below the strip. GoogleTest needs the case
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Fingers, GuiFingers,
    ::testing::Values(
        GuiFingerCase{"a_tap_presses_the_button", {{150, 170}}, 1, false, kPlaced},
        GuiFingerCase{"a_press_lifted_off_the_button_does_not", {{150, 170}, {300, 170}}, 0, false, kPlaced},
        GuiFingerCase{"a_tap_flips_the_toggle", {{150, 270}}, 0, true, kPlaced},
        GuiFingerCase{"the_title_bar_drags_the_window",
                      {{200, 60}, {260, 90}, {300, 100}},
                      0,
                      false,
                      {200, 90, 400, 300}},
        GuiFingerCase{"the_window_body_does_not", {{400, 300}, {450, 330}}, 0, false, kPlaced}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
