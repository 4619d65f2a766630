#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/SteeringWheel.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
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

    // A fresh run with the wheel at kCentre on the screen, past its first frame.
    void StartWheel() {
        StartEngine();
        engine::GameObject* object = engine::GameObject::Create("SteeringWheel");
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = kCentre;
        wheel = object->AddComponent<SteeringWheel>();
        engine->Step(kFrame);
    }

    // Fingers at these offsets from the wheel's centre, from the next frame on.
    static void Touch(const std::vector<engine::Vector2>& offsets) {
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
    const Case cases[] = {
        {{-100, 100}, 45},  {{100, 100}, -45}, {{100, 0}, -90},  {{-100, 0}, 90},
        {{-100, -100}, 90}, {{100, -300}, -90},
        // On the vertical centre line the touch counts as left of the centre.
        {{0, 100}, 0},      {{0, -100}, 90},   {{0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset);
        StartWheel();
        Touch({c.offset});
        wheel->Press();
        engine->StepFrames(30, kFrame);
        EXPECT_TRUE(std::isfinite(Angle()));
        EXPECT_NEAR(Angle(), c.target, 1e-3);
        EXPECT_EQ(wheel->transform().localRotation(), engine::Quaternion::Euler(0, 0, c.target));
    }
}

TEST_F(HelmSteeringWheelTest, ReachesAQuarterTurnIn13StepsAndSpringsBackIn18) {
    Touch({{-50, -50}});
    wheel->Press();
    for (int step = 1; step <= 13; ++step) {
        engine->Step(kFrame);
        ASSERT_EQ(Angle(), std::min(7.0f * step, 90.0f)) << "step " << step;
    }

    wheel->Release();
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
    ASSERT_EQ(Angle(), 65.0f);
    wheel->Press();
    engine->Step(kFrame);
    EXPECT_EQ(Angle(), 72.0f);
}

TEST_F(HelmSteeringWheelTest, FollowsTheFingerNearestItsCentreTheFirstOfEquals) {
    struct Case {
        const char* what;
        std::vector<engine::Vector2> offsets;
        float target;
    };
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
