/*
 * Checks that a button press reaches the subclass's OnButtonClicked and that destroying the view
 * takes its listener off the button.
 */
#include <gtest/gtest.h>

#include "foundation/AbstractButtonView.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

class CountingButtonView : public AbstractButtonView {
public:
    int clicks = 0;
    void OnButtonClicked() override { ++clicks; }
};

class AbstractButtonViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

TEST_F(AbstractButtonViewTest, PressReachesTheSubclassUntilTheViewIsDestroyed) {
    auto* object = engine::GameObject::Create("PlayButton");
    auto* button = object->AddComponent<engine::Button>();
    // Added after the button, so the button is already there when the view hooks itself up.
    auto* view = object->AddComponent<CountingButtonView>();
    button->Press();
    button->Press();
    EXPECT_EQ(view->clicks, 2);

    engine::Destroy(view);
    // Lets the destruction finish before the listeners are counted; the button itself stays alive.
    engine->Step(0.01);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    EXPECT_TRUE(button->Press());  // nothing left to call: a stale listener would crash here
}

}  // namespace
