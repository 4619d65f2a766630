/*
 * Checks the easing curves in two ways. A table compares the factor at one progress value with a
 * known result, and a loop over the whole enum checks both ends of each curve and progress past
 * the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Easing.h"

namespace {

using engine::Ease;
using engine::Easing;

struct Point {
    Ease ease;
    float t;
    float factor;
};

// Holds no state; each Point runs as a test of its own, so one wrong curve does not hide the
// others.
class EasingAt : public ::testing::TestWithParam<Point> {};

TEST_P(EasingAt, GivesTheCurvesFactor) {
    // The expected factors are rounded, hence the tolerance: InSine at 0.5 is 1 - cos(pi / 4) =
    // 0.292893, listed as 0.29289.
    EXPECT_NEAR(Easing::Evaluate(GetParam().ease, GetParam().t), GetParam().factor, 1e-4f);
}

// InOutQuad and InOutCubic are sampled at 0.25 because at 0.5 both give 0.5 whatever their power:
// 2 * 0.25^2 = 0.125 and 4 * 0.25^3 = 0.0625.
INSTANTIATE_TEST_SUITE_P(
    Curves, EasingAt,
    ::testing::Values(Point{Ease::Linear, 0.3f, 0.3f}, Point{Ease::InQuad, 0.5f, 0.25f},
                      Point{Ease::OutQuad, 0.5f, 0.75f}, Point{Ease::InOutQuad, 0.25f, 0.125f},
                      Point{Ease::InCubic, 0.5f, 0.125f}, Point{Ease::OutCubic, 0.5f, 0.875f},
                      Point{Ease::InOutCubic, 0.25f, 0.0625f}, Point{Ease::OutQuart, 0.5f, 0.9375f},
                      Point{Ease::InQuint, 0.5f, 0.03125f}, Point{Ease::InSine, 0.5f, 0.29289f},
                      Point{Ease::OutSine, 0.5f, 0.70711f}, Point{Ease::InOutSine, 0.5f, 0.5f},
                      Point{Ease::InExpo, 0.5f, 0.03125f}, Point{Ease::OutCirc, 0.5f, 0.86603f},
                      Point{Ease::OutBounce, 0.5f, 0.765625f}, Point{Ease::InBounce, 0.5f, 0.234375f},
                      Point{Ease::InBack, 0.5f, -0.0876975f}, Point{Ease::OutBack, 0.5f, 1.0876975f},
                      Point{Ease::OutElastic, 0.5f, 1.015625f},
                      // The curves the library lacks: a damped spring, a dying shake, a punch.
                      Point{Ease::Spring, 0.25f, 1.21488f}, Point{Ease::Spring, 0.5f, 0.95896f},
                      Point{Ease::Shake, 0.125f, 0.875f}, Point{Ease::Shake, 0.375f, -0.625f},
                      Point{Ease::Punch, 1.0f / 12, 0.840278f}));

TEST(Easing, EveryCurveStartsAtZeroAndEndsOnTheEndOrBackAtTheStart) {
    // Walks the enum by number with Punch as the upper bound, so a curve declared after Punch
    // would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::Punch); ++i) {
        const auto ease = static_cast<Ease>(i);
        const bool returns = ease == Ease::Shake || ease == Ease::Punch;
        // Compared exactly, without the tolerance used above: a curve that ends on 0.99999 fails.
        EXPECT_EQ(Easing::Evaluate(ease, 0), 0.0f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, 1), returns ? 0.0f : 1.0f) << i;
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), Easing::Evaluate(ease, 1)) << i;  // progress beyond the end
    }
}

}  // namespace
