/*
 * Checks Vector3 geometry in a left-handed world: products, signed angles, projections, and the
 * stepping functions that move a vector towards a target. Signed angles are tied to
 * Quaternion::AngleAxis, so both must agree on which way is positive. The stepping tests feed each
 * result into the next call where arrival matters, and look for an exact or near landing without
 * passing the target.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {
namespace {

TEST(Vector3, CrossFollowsTheLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
}

TEST(Vector3, NormalizedIsUnitOrZeroNeverNaN) {
    EXPECT_FLOAT_EQ((Vector3{3, 0, 4}).Normalized().Magnitude(), 1.0f);
    // 1e-30 squared underflows to zero in float, while 1e-6 has a usable length but still counts
    // as too short. A NaN would fail the checks below, as it equals nothing.
    for (Vector3 tiny : {Vector3::Zero(), Vector3{1e-6f, 0, 0}, Vector3{1e-30f, 1e-30f, 0}}) {
        Vector3 n = tiny.Normalized();
        EXPECT_EQ(n.x, 0.0f);
        EXPECT_EQ(n.y, 0.0f);
        EXPECT_EQ(n.z, 0.0f);
    }
}

struct AngleCase {
    Vector3 from;
    Vector3 to;
    Vector3 axis;
    float signedDegrees;
};

TEST(Vector3, SignedAngleAgreesWithTheRotationDirection) {
    // Lengths such as 5, 2 and 7 show that the angle ignores magnitude, and swapping Up for Down
    // turns 45 into -45.
    const AngleCase cases[] = {
        {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90},
        {Vector3::Right(), Vector3::Forward() * 5, Vector3::Up(), -90},
        {Vector3::Forward(), Vector3::Up(), Vector3::Right(), -90},
        {Vector3::Forward(), Vector3{1, 0, 1}, Vector3::Up(), 45},
        {Vector3::Forward(), Vector3{1, 0, 1}, Vector3::Down(), -45},
        {Vector3{0, 0, 2}, Vector3{0, 0, 7}, Vector3::Up(), 0},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedDegrees, 1e-3f) << c.from << c.to;
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), std::fabs(c.signedDegrees), 1e-3f);
        // Turning from by the signed angle about the axis lands on to's direction.
        Vector3 turned = Quaternion::AngleAxis(c.signedDegrees, c.axis) * c.from.Normalized();
        EXPECT_EQ(turned, c.to.Normalized()) << c.from << c.to;
    }
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f, 1e-3f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    // The cosine here is about 0.9999995, where float steps are coarse, so an angle taken from a
    // rounded cosine could miss this tolerance.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3{0, 1e-3f, 1}), 0.0573f, 1e-3f);
}

TEST(Vector3, ProjectAndProjectOnPlaneSplitTheVector) {
    Vector3 v{3, 4, 5};
    EXPECT_EQ(Vector3::Project(v, Vector3{0, 2, 0}), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3{0, 2, 0}), (Vector3{3, 0, 5}));
    Vector3 slanted{1, 1, 0};
    // The parts are (3.5, 3.5, 0) and (-0.5, 0.5, 5), which add up to v again.
    EXPECT_EQ(Vector3::Project(v, slanted) + Vector3::ProjectOnPlane(v, slanted), v);
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::Reflect(Vector3{1, -1, 0}, Vector3::Up()), (Vector3{1, 1, 0}));
}

TEST(Vector3, MoveTowardsStepsAndStopsExactlyOnTarget) {
    Vector3 target{3, 4, 0};
    // The target is 5 away, so a step of 2 covers two fifths of (3, 4, 0).
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), target, 2), (Vector3{1.2f, 1.6f, 0}));
    Vector3 current = Vector3::Zero();
    // Four steps of 1.5 could cover 6, so the last one must be cut to 0.5 to end on the target.
    for (int i = 0; i < 4; ++i) current = Vector3::MoveTowards(current, target, 1.5f);
    EXPECT_EQ(current.x, target.x);
    EXPECT_EQ(current.y, target.y);
}

TEST(Vector3, SlerpAndRotateTowardsTurnTheDirectionAndMoveTheLength) {
    // Halfway between lengths 2 and 4 is 3, and halfway through the right angle is 45 degrees.
    Vector3 half = Vector3::Slerp(Vector3::Forward() * 2, Vector3::Right() * 4, 0.5f);
    EXPECT_EQ(half, (Vector3{1, 0, 1}.Normalized() * 3));
    // Opposite directions do not settle which way to turn, so just the length is checked.
    EXPECT_EQ(Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f).Magnitude(), 1.0f);
    // The vectors are 90 degrees and 1 unit of length apart, so both limits, 30 degrees and 0.25,
    // cut the step short.
    Vector3 turned = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 2, 30, 0.25f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), turned, Vector3::Up()), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.Magnitude(), 1.25f, 1e-5f);
    EXPECT_EQ(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 2, 180, 5), Vector3::Right() * 2);
}

TEST(Vector3, SmoothDampConvergesWithoutOvershootWithinMaxSpeed) {
    const Vector3 start{0, 0, 0};
    const Vector3 target{10, 0, -5};
    const float maxSpeed = 40;
    const float dt = 1.0f / 60.0f;
    // From rest, and already rushing in (where an unchecked step would pass the target).
    for (Vector3 initialVelocity : {Vector3::Zero(), (target - start) * 10}) {
        Vector3 current = start;
        Vector3 velocity = initialVelocity;
        // 300 frames of 1/60 s give 5 s to settle. velocity is updated by each call and has to be
        // carried over to the next.
        for (int frame = 0; frame < 300; ++frame) {
            Vector3 next = Vector3::SmoothDamp(current, target, velocity, 0.3f, maxSpeed, dt);
            // The dot product turns negative once next lies beyond the plane through the target at
            // right angles to the path.
            ASSERT_GE(Vector3::Dot(target - start, target - next), 0.0f) << "passed the target at " << frame;
            // The rushing start begins at about 112 units/s, already above maxSpeed, so the step
            // length is checked from rest only.
            if (initialVelocity == Vector3::Zero()) {
                ASSERT_LE(Vector3::Distance(current, next), maxSpeed * dt);
            }
            current = next;
        }
        EXPECT_LT(Vector3::Distance(current, target), 1e-3f);
        EXPECT_LT(velocity.Magnitude(), 1e-2f);
    }
}

}  // namespace
}  // namespace engine
