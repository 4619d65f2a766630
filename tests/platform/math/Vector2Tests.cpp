/*
 * Checks Vector2 angles, normalisation and stepping, including the zero vector, which gives angle
 * 0 and stays zero when normalised.
 */
#include <gtest/gtest.h>

#include "platform/math/Vector2.h"

namespace engine {
namespace {

TEST(Vector2, AngleNormalizedAndMoveTowards) {
    EXPECT_NEAR(Vector2::Angle(Vector2::Up(), Vector2{-1, -1}), 135.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
    EXPECT_EQ(Vector2::Zero().Normalized().x, 0.0f);
    EXPECT_FLOAT_EQ((Vector2{3, 4}).Normalized().Magnitude(), 1.0f);
    // The distance is 5, so a step of 2.5 goes halfway.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), Vector2{3, 4}, 2.5f), (Vector2{1.5f, 2}));
    // Only about 0.14 is left, less than the step, so it lands exactly.
    Vector2 reached = Vector2::MoveTowards(Vector2{2.9f, 3.9f}, Vector2{3, 4}, 2.5f);
    EXPECT_EQ(reached.x, 3.0f);
    EXPECT_EQ(reached.y, 4.0f);
}

}  // namespace
}  // namespace engine
