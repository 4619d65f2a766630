/*
 * Opens alert windows through the event shared by way of AlertView::S() and checks when they hide
 * again. The delay is tested at normal speed and with game time stopped. The other tests cover a
 * second alert, which must give way to the first, and calls made while no alert exists.
 */
#include <gtest/gtest.h>

#include "foundation/AlertView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Counts how often the window it sits on is shown.
class ShowCounter : public engine::Component {
public:
    int shown = 0;
    // Runs when the window goes from inactive to active, so a call made while it is already open
    // adds nothing.
    void OnEnable() override { ++shown; }
};

class AlertViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    // An alert object with its hidden window as a child, as the scene builds it.
    static AlertView* MakeAlert(const char* name) {
        auto* object = GameObject::Create(name);
        auto* window = GameObject::Create("WindowNoConnection", &object->transform());
        // Hidden before the counter is added, so that building the scene does not count as a
        // showing.
        window->SetActive(false);
        window->AddComponent<ShowCounter>();
        auto* alert = object->AddComponent<AlertView>();
        alert->WindowNoConnection = window;
        return alert;
    }

    static void CallAlert() { AlertView::S().callAlertView.Raise(); }
};

class AlertViewTimeScale : public AlertViewTest, public ::testing::WithParamInterface<float> {};

// The calls come at 0, 0.4 and 0.8 s, and each puts the hiding off: it falls at 2.8 s, between the
// checks at 2.7 and 2.9 s. Counted from the first call, the window would be gone at 2.0 s.
TEST_P(AlertViewTimeScale, ShowsOnceAndHidesTwoRealSecondsAfterTheLastCall) {
    engine::Time::SetTimeScale(GetParam());
    const Ref<GameObject> window = MakeAlert("AlertView")->WindowNoConnection;
    CallAlert();
    engine->StepSeconds(0.4);
    CallAlert();
    engine->StepSeconds(0.4);
    CallAlert();
    ASSERT_TRUE(window->activeSelf());

    engine->StepSeconds(1.9);
    EXPECT_TRUE(window->activeSelf());
    engine->StepSeconds(0.2);
    EXPECT_FALSE(window->activeSelf());
    EXPECT_EQ(window->GetComponent<ShowCounter>()->shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Running, AlertViewTimeScale, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0 ? "Paused" : "Normal"; });

TEST_F(AlertViewTest, SecondAlertDestroysItselfAndOnlyTheFirstOpens) {
    AlertView* first = MakeAlert("AlertView");
    // Held by Ref because this alert is about to go: a Ref then tests false, where a raw pointer
    // would dangle.
    const Ref<AlertView> second = MakeAlert("AlertView (1)");
    const Ref<GameObject> secondWindow = second->WindowNoConnection;
    engine->Step(0.01);
    EXPECT_FALSE(second);
    EXPECT_EQ(AlertView::S().instance, first);

    CallAlert();
    EXPECT_TRUE(first->WindowNoConnection->activeSelf());
    EXPECT_FALSE(secondWindow);  // went with its alert's object
}

TEST_F(AlertViewTest, CallingWithNoAlertPresentDoesNothing) {
    // Raised before any alert is made, so the event has to cope with having no handler.
    CallAlert();
    AlertView* alert = MakeAlert("AlertView");
    const Ref<GameObject> window = alert->WindowNoConnection;
    engine::Destroy(&alert->gameObject());
    engine->Step(0.01);
    CallAlert();  // the destroyed alert took its handler with it
    EXPECT_FALSE(window);
    EXPECT_FALSE(AlertView::S().callAlertView.HasHandlers());
}

}  // namespace
