#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/gui/GUI.h"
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

}  // namespace
