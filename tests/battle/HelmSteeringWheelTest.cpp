/*
 * Drives the on-screen wheel with simulated fingers and reads the angle it publishes in
 * SteeringWheel::S().steerAngle. Touch places the fingers, Press makes the wheel follow them and
 * Release sends it back to the middle; the tests step frames in between, since the wheel covers at
 * most 7 degrees a step towards a finger and 5 on the way back. Tests with a table of cases call
 * StartWheel for each one, so no case inherits the angle or state of another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/SteeringWheel.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kFrame = 0.02;  // one physics step per frame
const engine::Vector2 kCentre{300, 300};

class HelmSteeringWheelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartWheel();
    }

    // A fresh run with the wheel at kCentre on the screen, turned to `angle`, past its first frame.
    void StartWheel(float angle = 0) {
        StartEngine();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        engine::GameObject* object = engine::GameObject::Create("SteeringWheel", &canvas->transform());
        // The rotation goes on before the wheel component and its first frame, because the wheel
        // takes its starting angle from it.
        object->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, angle));
        auto* rect = object->AddComponent<engine::RectTransform>();
        // Anchored to the canvas's corner, the wheel has its centre at kCentre in screen
        // coordinates, the same point Touch adds its offsets to.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = kCentre;
        wheel = object->AddComponent<SteeringWheel>();
        engine->Step(kFrame);
    }

    // Fingers at these offsets from the wheel's centre, from the next frame on.
    static void Touch(const std::vector<engine::Vector2>& offsets) {
        // Ids and list order follow the offsets, which is what "the first" means when two fingers
        // are equally near. An empty list clears the screen.
        std::vector<engine::Touch> fingers;
        for (std::size_t i = 0; i < offsets.size(); ++i)
            fingers.push_back({static_cast<int>(i), kCentre + offsets[i], engine::TouchPhase::Began});
        engine::Input::SetFingers(fingers);
    }

    static float Angle() { return SteeringWheel::S().steerAngle; }

    SteeringWheel* wheel = nullptr;
};

TEST_F(HelmSteeringWheelTest, TurnsToTheFingersBearingUpToAQuarterTurnEachWay) {
    struct Case {
        engine::Vector2 offset;
        float target;
    };
    // The target is the bearing from straight up, positive to the left, held within 90 either way:
    // (-100, -100) bears 135 and gives 90.
    const Case cases[] = {
        {{-100, 100}, 45},
        {{100, 100}, -45},
        {{100, 0}, -90},
        {{-100, 0}, 90},
        {{-100, -100}, 90},
        {{100, -300}, -90},
        // On the vertical centre line the touch counts as left of the centre.
        {{0, 100}, 0},
        {{0, -100}, 90},
        {{0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset);
        StartWheel();
        Touch({c.offset});
        wheel->Press();
        engine->StepFrames(30, kFrame);
        // A finger exactly on the centre has no direction, so this catches an angle that became
        // NaN there.
        EXPECT_TRUE(std::isfinite(Angle()));
        EXPECT_NEAR(Angle(), c.target, 1e-3);
        EXPECT_EQ(wheel->transform().localRotation(), engine::Quaternion::Euler(0, 0, c.target));
    }
}

TEST_F(HelmSteeringWheelTest, ReachesAQuarterTurnIn13StepsAndSpringsBackIn18) {
    Touch({{-50, -50}});
    wheel->Press();
    // Twelve steps give 84 and the thirteenth would give 91, so it is cut to 90. These whole
    // numbers are exact in a float, which allows ASSERT_EQ.
    for (int step = 1; step <= 13; ++step) {
        engine->Step(kFrame);
        ASSERT_EQ(Angle(), std::min(7.0f * step, 90.0f)) << "step " << step;
    }

    wheel->Release();
    // 90 / 5 makes 18 steps. The step that arrives at 0 still counts as returning; the state turns
    // idle one frame later.
    for (int step = 1; step <= 18; ++step) {
        engine->Step(kFrame);
        ASSERT_EQ(Angle(), 90 - 5.0f * step) << "step " << step;
        ASSERT_EQ(wheel->state, SteeringWheel::kReturning);
    }
    engine->Step(kFrame);
    EXPECT_EQ(wheel->state, SteeringWheel::kIdle);

    engine->StepFrames(5, kFrame);  // idle: the finger still on the screen no longer turns it
    EXPECT_EQ(Angle(), 0.0f);
    EXPECT_EQ(wheel->transform().localRotation(), engine::Quaternion::Identity());
}

TEST_F(HelmSteeringWheelTest, APressWhileReturningHoldsItFromWhereItIs) {
    Touch({{-50, -50}});
    wheel->Press();
    engine->StepFrames(13, kFrame);
    wheel->Release();
    engine->StepFrames(5, kFrame);
    // Five steps back from 90 leave 65, and the next press adds 7 to that, with no jump to the
    // finger or to the middle.
    ASSERT_EQ(Angle(), 65.0f);
    wheel->Press();
    engine->Step(kFrame);
    EXPECT_EQ(Angle(), 72.0f);
}

TEST_F(HelmSteeringWheelTest, TurnsTheShorterWayAboutTheCircleAndThroughTheMiddleWhenHalfATurnApart) {
    struct Case {
        const char* what;
        float start;
        engine::Vector2 finger;  // its target angle
        float target;
        float firstStep;
        int steps;  // to reach the target, each one 7 degrees the same way
    };
    // 90 to -90 is 180 degrees, and 180 / 7 rounds up to 26 steps. From 170 to -90 the way across
    // the bottom is 100 degrees against 260 through the middle, hence 15 steps that pass from 177
    // to -176.
    const Case cases[] = {
        {"a finger sliding under the wheel to the right", 90, {100, -100}, -90, 83, 26},
        {"a finger sliding under the wheel to the left", -90, {-100, -100}, 90, -83, 26},
        {"half a turn apart off the middle", 135, {100, 100}, -45, 128, 26},
        {"half a turn apart off the middle, the other way", -135, {-100, 100}, 45, -128, 26},
        {"the shorter way across the bottom", 170, {100, 0}, -90, 177, 15},
        {"the shorter way across the bottom, the other way", -170, {-100, 0}, 90, -177, 15},
        {"across the middle", 60, {100, 100}, -45, 53, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWheel(c.start);
        Touch({c.finger});
        wheel->Press();
        // DeltaAngle keeps the measure right across the wrap: 177 to -176 counts as +7, not -353.
        // Multiplied by `way`, a step in the expected direction is positive whichever way the case
        // turns.
        const float way = engine::Mathf::DeltaAngle(c.start, c.firstStep) > 0 ? 1.0f : -1.0f;
        float previous = c.start;
        for (int step = 1; step <= c.steps; ++step) {
            engine->Step(kFrame);
            if (step == 1) {
                EXPECT_NEAR(Angle(), c.firstStep, 1e-3);
            }
            const float turned = engine::Mathf::DeltaAngle(previous, Angle()) * way;
            ASSERT_TRUE(turned > 0 && turned <= 7 + 1e-3) << "step " << step << " to " << Angle();
            ASSERT_TRUE(Angle() > -180 && Angle() <= 180) << "step " << step << " to " << Angle();
            // Being off the target on every earlier step makes `steps` an exact count, not just an
            // upper limit.
            if (step < c.steps) {
                ASSERT_GT(std::abs(engine::Mathf::DeltaAngle(Angle(), c.target)), 1e-3) << "step " << step;
            }
            previous = Angle();
        }
        EXPECT_NEAR(Angle(), c.target, 1e-3);
        engine->StepFrames(3, kFrame);
        EXPECT_NEAR(Angle(), c.target, 1e-3) << "it stays";
    }
}

TEST_F(HelmSteeringWheelTest, ReturningAtTheMiddleStillWritesTheAngle) {
    // The angle is shared and outlives a wheel object. This wheel already stands at 0 and has
    // nothing to turn back, yet it must write that 0, or the 40 would go on steering.
    SteeringWheel::S().steerAngle = 40;  // left by the wheel of an earlier scene
    wheel->Release();
    engine->Step(kFrame);
    EXPECT_EQ(wheel->state, SteeringWheel::kIdle);
    EXPECT_EQ(Angle(), 0.0f);
    EXPECT_EQ(wheel->transform().localRotation(), engine::Quaternion::Identity());
}

TEST_F(HelmSteeringWheelTest, FollowsTheFingerNearestItsCentreTheFirstOfEquals) {
    struct Case {
        const char* what;
        std::vector<engine::Vector2> offsets;
        float target;
    };
    // (-40, 40) and (40, 40) lie equally far from the centre, so only their order decides between
    // 45 and -45. Following the finger at (1500, 0) would end at -90.
    const Case cases[] = {
        {"the fire button's finger first", {{1500, 0}, {-40, 40}}, 45},
        {"the wheel's finger first", {{-40, 40}, {1500, 0}}, 45},
        {"equally near: the first", {{-40, 40}, {40, 40}}, 45},
        {"equally near, the other first", {{40, 40}, {-40, 40}}, -45},
        {"no finger: it stays", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWheel();
        Touch(c.offsets);
        wheel->Press();
        engine->StepFrames(20, kFrame);
        EXPECT_NEAR(Angle(), c.target, 1e-3);
    }
}

}  // namespace
