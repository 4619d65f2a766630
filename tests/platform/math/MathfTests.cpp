/*
 * Pins the scalar and angle helpers where their results are easy to get wrong: wrap-around, ties,
 * equal bounds and zero time. Angles are in degrees and turns take the shorter way round. The
 * smoothing functions keep their state in a velocity that the caller owns and passes by reference
 * to each step.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"

namespace engine {
namespace {

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    struct Case {
        float current, target, delta;
    };
    // Results lie above -180 and up to 180 inclusive, so a half turn is +180 in either direction:
    // 0 to -180 also gives 180. From 0 to 190, the long way is 190 and the short one 190 - 360 =
    // -170.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180},  {0, -180, 180},
                          {0, 540, 180},  {720, 10, 10}, {0, 190, -170}, {-1e-8f, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
    }
}

TEST(Mathf, AngleHelpersWrapAround) {
    // Halfway from 350 to 10 may be written as 0 or 360, so the result is compared as an angle.
    EXPECT_NEAR(Mathf::DeltaAngle(Mathf::LerpAngle(350, 10, 0.5f), 0), 0.0f, 1e-4f);
    // The short way from 0 to 270 is -90, so half of it is -45; the result is not wrapped into 0
    // to 360.
    EXPECT_NEAR(Mathf::LerpAngle(0, 270, 0.5f), -45.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10, 350, 2.0f), -10.0f, 1e-4f);  // t clamped
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    // The step of 30 exceeds the 20 degrees left, so the target itself is returned, exactly 10 and
    // not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10.0f);
    float velocity = 0;
    float angle = 350;
    for (int i = 0; i < 300; ++i)
        angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, Mathf::Infinity, 0.02f);
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10), 0.0f, 1e-2f);
    EXPECT_GT(angle, 350.0f);  // went up through 360, not down through 180
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(-30, 360), 330);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725, 360), 5);
    // Adding 360 to so small a negative number rounds to 360 in float, which would break the rule
    // that the result stays below the length.
    float tinyNegative = Mathf::Repeat(-1e-8f, 360);
    EXPECT_GE(tinyNegative, 0.0f);
    EXPECT_LT(tinyNegative, 360.0f);
    // With length 2 the value climbs to 2 and comes back, so 3 gives 1; the pattern repeats every
    // 4, so 5 gives 1 as well.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
}

TEST(Mathf, RoundingGoesToNearestWithHalvesToEven) {
    struct Case {
        float value;
        int rounded;
    };
    // Ties go to the even neighbour: 1.5 and 2.5 both give 2.
    for (Case c : {Case{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {2.6f, 3}, {-0.5f, 0}, {-1.5f, -2}, {-2.4f, -2}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1);
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3.5f), 0.75f);
    // Equal bounds would divide by zero, so the result is 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
    EXPECT_EQ(Mathf::MoveTowards(1, 2, 5), 2);
    EXPECT_EQ(Mathf::MoveTowards(1, -2, 0.5f), 0.5f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-20f));
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootFromEitherSide) {
    for (float start : {-20.0f, 35.0f}) {
        const float target = 5;
        float current = start;
        float velocity = (target - start) * 10;  // already rushing in: an undamped step would pass it
        for (int frame = 0; frame < 300; ++frame) {
            current = Mathf::SmoothDamp(current, target, velocity, 0.25f, 100, 1.0f / 60.0f);
            // The product stays at or above zero while current is on the side it started from, so
            // one check serves both starting points.
            ASSERT_GE((target - start) * (target - current), 0.0f) << "passed the target at " << frame;
        }
        EXPECT_NEAR(current, target, 1e-3f);
    }
    float velocity = 3;
    EXPECT_EQ(Mathf::SmoothDamp(1, 1, velocity, 0.25f, 100, 0), 1);  // no time passed, no NaN
}

}  // namespace
}  // namespace engine
