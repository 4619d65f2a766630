/*
 * Covers several small, unrelated components: an idle picker for animators, a switch for widget
 * proportions, two timed removers, a trigger flag and visibility events. Each test builds the
 * objects it needs, drives them through animator events, screen facts, game time, physics or the
 * camera, and reads the public result. The idle picker keeps its last state in one instance shared
 * by all animators, so the tests read or set that state before they end an animation state.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "battle/Bihaviour.h"
#include "battle/GenTrigger.h"
#include "battle/LifetimeDestroyer.h"
#include "battle/SmartBasedOn.h"
#include "battle/VisibleInvisibleContrloller.h"
#include "battle/deleteAfter.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/system/Application.h"
#include "platform/ui/UIWidget.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class SmallBehavioursTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

// The rule alternates: after idle 1 or 2 the next state must be 0, and from rest the next one is
// drawn at random. The first state isn't assumed, since the loop reads it on each pass.
TEST_F(SmallBehavioursTest, TheIdlePickerReturnsToRestAfterEveryOtherIdleAndRestsAboutHalfTheTime) {
    auto* animator = GameObject::Create("Bird")->AddComponent<engine::Animator>();
    animator->AddBehaviour(std::make_shared<Bihaviour>());
    std::map<int, int> afterRest;
    constexpr int kEnds = 3000;
    for (int i = 0; i < kEnds; ++i) {
        // Read before EndState, which overwrites it with the newly picked state.
        const int before = Bihaviour::S().lastState;
        animator->EndState();
        const int next = animator->GetInteger("state");
        EXPECT_EQ(Bihaviour::S().lastState, next);
        if (before != 0)
            ASSERT_EQ(next, 0) << "after idle " << before;
        else
            ++afterRest[next];
    }
    // Draws are made only from rest, so the shares are taken over those and not over kEnds. A
    // cycle lasts 0.49 * 1 + 0.51 * 2 = 1.51 ends on average, which leaves about 2000 draws.
    const int fromRest = afterRest[0] + afterRest[1] + afterRest[2];
    // Draws 51 to 99 rest, 16 to 50 give 1, 0 to 15 give 2.
    EXPECT_NEAR(static_cast<double>(afterRest[0]) / fromRest, 0.49, 0.04);
    // With about 2000 draws the standard deviation of a share is near 0.011, so the tolerance of
    // 0.04 spans more than three of them and a chance failure is rare.
    EXPECT_NEAR(static_cast<double>(afterRest[1]) / fromRest, 0.35, 0.04);
    EXPECT_NEAR(static_cast<double>(afterRest[2]) / fromRest, 0.16, 0.04);
}

TEST_F(SmallBehavioursTest, TheIdlePickersOfAllAnimatorsShareTheLastIdle) {
    auto* first = GameObject::Create("First")->AddComponent<engine::Animator>();
    auto* second = GameObject::Create("Second")->AddComponent<engine::Animator>();
    first->AddBehaviour(std::make_shared<Bihaviour>());
    second->AddBehaviour(std::make_shared<Bihaviour>());
    // A non-zero last state makes the outcome certain. The second animator has shown no idle
    // itself, so its return to 0 can only come from the shared value.
    Bihaviour::S().lastState = 2;
    second->EndState();
    EXPECT_EQ(second->GetInteger("state"), 0);
    Bihaviour::S().lastState = 1;
    first->EndState();
    EXPECT_EQ(first->GetInteger("state"), 0);
}

// The screen size in pixels and the setting expected before the screen is turned.
struct AspectCase {
    int width, height;
    engine::UIWidget::AspectRatioSource expected;
};

// Lets the test framework print a failing case as its size, such as 1920x1080.
std::ostream& operator<<(std::ostream& os, const AspectCase& c) { return os << c.width << "x" << c.height; }

class AspectSwitchTest : public SmallBehavioursTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(AspectSwitchTest, AWideScreenKeepsTheWidgetsProportionsFromItsHeight) {
    using Source = engine::UIWidget::AspectRatioSource;
    GameObject* object = GameObject::Create("Frame");
    auto* widget = object->AddComponent<engine::UIWidget>();
    // This start value is neither of the two expected results, so a switch that did nothing would
    // fail in every case.
    widget->keepAspectRatio = Source::BasedOnWidth;
    object->AddComponent<SmartBasedOn>()->targetWidget = widget;
    engine::Application::Facts().screenWidth = GetParam().width;
    engine::Application::Facts().screenHeight = GetParam().height;
    engine->StepFrames(1);
    EXPECT_EQ(widget->keepAspectRatio, GetParam().expected);

    // Turning the device over turns the switch with it, frame by frame.
    std::swap(engine::Application::Facts().screenWidth, engine::Application::Facts().screenHeight);
    engine->StepFrames(1);
    // The sizes are swapped by now, so a case that began taller than wide is the wide one. The
    // square stays square and must give Free both times, which shows that equal sides don't count
    // as wide.
    EXPECT_EQ(widget->keepAspectRatio,
              GetParam().width < GetParam().height ? Source::BasedOnHeight : Source::Free);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AspectSwitchTest,
    ::testing::Values(AspectCase{1920, 1080, engine::UIWidget::AspectRatioSource::BasedOnHeight},
                      AspectCase{1080, 1920, engine::UIWidget::AspectRatioSource::Free},
                      AspectCase{1000, 1000, engine::UIWidget::AspectRatioSource::Free}));

// Lived time runs 0.5, then a pause, then 0.75, 1.0 and 1.25 s. Steps of 0.25 add up without
// rounding error, so the check at exactly 1 s is reliable: LifetimeDestroyer removes its object
// when the life is past LifeTime, not when it equals it.
TEST_F(SmallBehavioursTest, TheTimedRemoversTakeTheirObjectAfterItsTimeOfGameTimeAndHoldWhilePaused) {
    GameObject* counted = GameObject::Create("Counted");
    counted->AddComponent<LifetimeDestroyer>()->LifeTime = 1;
    GameObject* asked = GameObject::Create("Asked");
    asked->AddComponent<deleteAfter>()->time = 1;
    // These references test false once their object is destroyed, where a raw pointer would
    // dangle.
    engine::Ref<GameObject> lifetime = counted;
    engine::Ref<GameObject> delayed = asked;

    engine->StepSeconds(0.5, 0.25);
    engine::Time::SetTimeScale(0);
    engine->StepSeconds(5, 0.25);
    EXPECT_TRUE(lifetime && delayed) << "paused";
    engine::Time::SetTimeScale(1);
    engine->StepSeconds(0.25, 0.25);
    EXPECT_TRUE(lifetime && delayed) << "0.75 s lived";
    engine->StepSeconds(0.25, 0.25);
    // The delayed object isn't checked at this instant; its removal is required by 1.25 s.
    EXPECT_TRUE(lifetime) << "a life of exactly 1 s has not passed 1 s";
    engine->StepSeconds(0.25, 0.25);
    EXPECT_FALSE(lifetime);
    EXPECT_FALSE(delayed);
}

TEST_F(SmallBehavioursTest, ATriggerFlagIsUpFromABodysEntryToItsExit) {
    GameObject* zone = GameObject::Create("Zone");
    zone->AddComponent<engine::SphereCollider>()->SetRadius(2);
    // As a trigger the zone reports the ball without stopping it, which the exit check below
    // depends on.
    zone->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto* flag = zone->AddComponent<GenTrigger>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({-10, 0, 0});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({20, 0, 0});

    bool wasUp = false;
    // The surfaces meet when the ball's centre is at -2.5, so 7.5 units at 20 per second take
    // 0.375 s, about 19 steps; the limit of 50 leaves room. At 0.4 units a step the ball can't
    // skip a zone 4 units wide.
    for (int step = 0; step < 50 && !wasUp; ++step) {
        engine->StepFrames(1, 0.02);
        wasUp = flag->Something;
    }
    EXPECT_TRUE(wasUp);
    // The centre needs about 0.25 s more to pass +2.5, so one second is ample for the exit.
    engine->StepSeconds(1, 0.02);
    EXPECT_FALSE(flag->Something) << "the ball flew on through";
}

TEST_F(SmallBehavioursTest, VisibilityEventsComeOnceAsTheCameraTurnsAwayAndBack) {
    GameObject* eye = GameObject::Create("Eye");
    eye->AddComponent<engine::Camera>();
    GameObject* bird = GameObject::Create("Bird");
    bird->transform().SetPosition({0, 0, 50});
    bird->AddComponent<engine::MeshRenderer>();
    auto* events = bird->AddComponent<VisibleInvisibleContrloller>();
    std::string heard;
    // The listeners are attached before the first frame, so the bird's first appearance is heard
    // too.
    events->eventVisible.AddListener([&] { heard += "visible "; });
    events->eventInVisible.AddListener([&] { heard += "invisible "; });

    // Three frames with the bird in view must still give one event, since changes are reported and
    // not states.
    engine->StepFrames(3);
    EXPECT_EQ(heard, "visible ");
    eye->transform().SetEulerAngles({0, 180, 0});
    engine->StepFrames(3);
    EXPECT_EQ(heard, "visible invisible ");
    eye->transform().SetEulerAngles({0, 0, 0});
    engine->StepFrames(1);
    EXPECT_EQ(heard, "visible invisible visible ");
}

}  // namespace
