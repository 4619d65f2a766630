#include <gtest/gtest.h>

#include "FacadeTest.h"
#include "platform/gui/GUI.h"

namespace ads_test {
namespace {

constexpr const char* kMainTitle = "Custom Code Debug Menu\nPlugin: VQ Events\nCurrent Position: Main";

// Without the start-up host the facade draws its own menu while its switch is on; the menu is
// made at that first drawing.
TEST_F(FacadeTest, WithoutTheHostTheFacadeDrawsItsMenuWhileItsSwitchIsOn) {
    StartRun();
    engine->Step(kFrame);
    EXPECT_FALSE(Facade::S().newMenu);
    EXPECT_FALSE(engine::GUI::FindInLastPass(engine::GUI::Kind::Box, kMainTitle));

    TheFacade().DebugMenu = true;
    engine->Step(kFrame);
    ASSERT_TRUE(Facade::S().newMenu);
    EXPECT_TRUE(engine::GUI::FindInLastPass(engine::GUI::Kind::Box, kMainTitle));

    TheFacade().CloseDebugMenu();
    engine->Step(kFrame);
    EXPECT_FALSE(TheFacade().DebugMenu);
    EXPECT_FALSE(engine::GUI::FindInLastPass(engine::GUI::Kind::Box, kMainTitle));
    EXPECT_EQ(Facade::S().newMenu->stackCalls.size(), 2u);
}

}  // namespace
}  // namespace ads_test
