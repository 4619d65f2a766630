/*
 * Boots a menu scene with a play button, clicks it after one frame and expects the battle scene to
 * show one frame later.
 */
#include <gtest/gtest.h>

#include "ShellTest.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "shell/ButtonPlay.h"

namespace shell_test {
namespace {

class ButtonPlayTest : public ShellTest {};

TEST_F(ButtonPlayTest, OpensTheBattleSceneDirectlyFromItsFirstFrame) {
    // "loading" is also in the build list, so a click that went there first would be able to load
    // it and would fail the check on "Loca_1".
    engine::SceneManager::SetBuildList({{"menu",
                                         [] {
                                             auto* button = engine::GameObject::Create("Play");
                                             button->AddComponent<engine::Button>();
                                             button->AddComponent<ButtonPlay>();
                                         }},
                                        {"Loca_1", nullptr},
                                        {"loading", nullptr}});
    engine->Boot(0);
    engine->StepFrames(1);
    ASSERT_TRUE(engine::UI::Click("Play"));
    engine->StepFrames(1);
    EXPECT_EQ(Showing(), "Loca_1");
}

}  // namespace
}  // namespace shell_test
