/*
 * Pins rotations as quaternions: building them from Euler angles, axes and directions, reading
 * them back, combining them and interpolating between them. Angles are in degrees, and Euler turns
 * apply roll, then pitch, then yaw. A quaternion and its negation are the same rotation, so
 * results are mostly compared by the angle between them or by what they do to a vector, not by
 * component. Input without a unique answer, such as gimbal lock, zero vectors and opposite
 * directions, has cases of its own.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <ostream>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace engine {
namespace {

// Angle between two rotations, tighter than the == tolerance.
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.01f) << actual << " vs " << expected;
}

struct EulerCase {
    Vector3 input;
    // The angles expected back; none where the pose can be written several ways (gimbal lock).
    std::optional<Vector3> readBack;

    // GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
    // failing case.
    friend void PrintTo(const EulerCase& c, std::ostream* out) { *out << "Euler" << c.input; }
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackTheSameRotationWithAnglesIn0To360) {
    const EulerCase& c = GetParam();
    Vector3 angles = Quaternion::Euler(c.input).EulerAngles();
    for (float a : {angles.x, angles.y, angles.z}) {
        EXPECT_GE(a, 0.0f);
        EXPECT_LT(a, 360.0f);
    }
    // Several sets of angles can describe one pose, so the rotation rebuilt from them is what must
    // match. This holds for the gimbal lock cases too.
    ExpectSameRotation(Quaternion::Euler(angles), Quaternion::Euler(c.input));
    const float yaw = Quaternion::Euler(c.input).EulerYaw();  // the yaw read alone
    // Comparing bits demands that the shortcut gives exactly the yaw of the full conversion; ==
    // would let 0 and -0 pass as equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(yaw), std::bit_cast<std::uint32_t>(angles.y)) << yaw;
    if (c.readBack) {
        // DeltaAngle keeps a result just below 360 from counting as far from an expected 0.
        EXPECT_NEAR(Mathf::DeltaAngle(angles.x, c.readBack->x), 0.0f, 0.02f) << angles;
        EXPECT_NEAR(Mathf::DeltaAngle(angles.y, c.readBack->y), 0.0f, 0.02f) << angles;
        EXPECT_NEAR(Mathf::DeltaAngle(angles.z, c.readBack->z), 0.0f, 0.02f) << angles;
    }
}

// Pitch reads back between -90 and 90, wrapped into 0 to 360, so a pitch beyond that is rewritten
// with the other two angles turned by 180. For {90.01, -170, 300} that gives 180 - 90.01 = 89.99,
// -170 + 180 = 10 and 300 + 180 - 360 = 120. The cases at 89.99 and 89.9995 mark how close to
// straight down the separate angles must still be recovered.
INSTANTIATE_TEST_SUITE_P(
    Table, EulerRoundTrip,
    ::testing::Values(
        EulerCase{{0, 0, 0}, Vector3{0, 0, 0}}, EulerCase{{30, 45, 60}, Vector3{30, 45, 60}},
        EulerCase{{-30, -45, -60}, Vector3{330, 315, 300}}, EulerCase{{10, 370, -10}, Vector3{10, 10, 350}},
        EulerCase{{120, 0, 0}, Vector3{60, 180, 180}}, EulerCase{{89.9f, 30, 20}, Vector3{89.9f, 30, 20}},
        EulerCase{{-89.9f, 200, 10}, Vector3{270.1f, 200, 10}}, EulerCase{{90, 30, 0}, Vector3{90, 30, 0}},
        EulerCase{{-90, 10, 0}, Vector3{270, 10, 0}}, EulerCase{{89.99f, 30, 20}, Vector3{89.99f, 30, 20}},
        EulerCase{{90.01f, -170, 300}, Vector3{89.99f, 10, 120}}, EulerCase{{89.9995f, 30, 20}, std::nullopt},
        EulerCase{{90, 40, 25}, std::nullopt}, EulerCase{{-90, 0, 45}, std::nullopt}));

struct TurnCase {
    Vector3 euler;
    Vector3 from;
    Vector3 to;
};

TEST(Quaternion, EulerTurnsFollowTheLeftHandedAxesInRollPitchYawOrder) {
    // The last two cases tell the order of turns apart. With {90, 90, 0}, pitch takes up to
    // forward and yaw takes forward to right; yaw first would leave up unchanged and the result
    // would be forward.
    const TurnCase cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},  // negative pitch looks up
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 90, 0}, Vector3::Up(), Vector3::Right()},       // pitch before yaw
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},  // roll before pitch
    };
    for (const TurnCase& c : cases) {
        EXPECT_EQ(Quaternion::Euler(c.euler) * c.from, c.to) << "Euler" << c.euler;
    }
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
    // Applying the product must equal applying pitch and then yaw, so a parent's rotation goes on
    // the left of its child's.
    EXPECT_EQ((yaw * pitch) * Vector3::Up(), yaw * (pitch * Vector3::Up()));
    EXPECT_EQ((yaw * pitch) * Vector3::Up(), Vector3::Right());
}

TEST(Quaternion, LookRotationFacesTheDirectionKeepingUpAndMatchesFromToWithoutRoll) {
    // None of these is straight up or down, because the cross product with world up below would
    // then be zero and could not test for roll.
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -3}, {1, 0, 1}, {0, 2, 1}, {0, -1, 1}, {1, 2, 3}};
    for (Vector3 d : directions) {
        Quaternion look = Quaternion::LookRotation(d);
        EXPECT_EQ(look * Vector3::Forward(), d.Normalized()) << d;
        // No roll: the rotated up stays in the plane of the direction and world up, upward.
        Vector3 up = look * Vector3::Up();
        // The cross product is the horizontal normal of that plane, so a zero dot product means
        // the rotated up does not lean to either side.
        EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(Vector3::Up(), d).Normalized()), 0.0f, 1e-5f) << d;
        EXPECT_GT(up.y, 0.0f) << d;
        EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward(), d) * Vector3::Forward(), d.Normalized());
    }
    // Pure yaw or pure pitch: the shortest turn is the same rotation.
    for (Vector3 d : {Vector3{1, 0, 1}, Vector3{-1, 0, 0}, Vector3{0, 2, 1}}) {
        ExpectSameRotation(Quaternion::LookRotation(d), Quaternion::FromToRotation(Vector3::Forward(), d));
    }
}

TEST(Quaternion, LookRotationAndFromToHandleDegenerateInput) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Looking straight up leaves world up useless as a roll reference, so only the facing
    // direction is checked.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    // Opposite directions have a zero cross product and thus no unique axis; some half turn must
    // still be chosen.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(),
              Vector3::Back());
    ExpectSameRotation(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, InterpolationTakesTheShorterWay) {
    Quaternion target = Quaternion::Euler(0, 90, 0);
    // The same rotation with its sign flipped. Interpolating towards it without correcting the
    // sign would go the long way round.
    Quaternion negated{-target.x, -target.y, -target.z, -target.w};
    for (Quaternion to : {target, negated}) {
        ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), to, 0.5f), Quaternion::Euler(0, 45, 0));
        ExpectSameRotation(Quaternion::Lerp(Quaternion::Identity(), to, 0.5f), Quaternion::Euler(0, 45, 0));
    }
    // From 10 to 350 the short way is -20 degrees, and a quarter of it leads to 5.
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.25f),
                       Quaternion::Euler(0, 5, 0));
    ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), target, 2.0f), target);  // clamped
    ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::Euler(0, 40, 0), 2.0f),
                       Quaternion::Euler(0, 80, 0));
}

TEST(Quaternion, AngleAndRotateTowards) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 100, 0)), 70.0f, 1e-3f);
    // For a turn this small the cosine of the half angle is about 1 - 1e-7, close to the limit of
    // float, so an angle taken from the cosine alone would be inaccurate or come out as 0.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.05f, 0, 0)), 0.05f, 1e-3f);
    Quaternion target = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 30),
                       Quaternion::Euler(0, 30, 0));
    // The step is larger than the 90 degrees left. The components are compared exactly, so
    // arriving must give the target itself and not a value that is merely close.
    Quaternion reached = Quaternion::RotateTowards(Quaternion::Identity(), target, 100);
    EXPECT_EQ(reached.w, target.w);
    EXPECT_EQ(reached.y, target.y);
}

TEST(Quaternion, InverseAndAngleAxisRoundTrip) {
    // The axis is not of unit length, so AngleAxis has to normalize it; otherwise the angle read
    // back would be wrong.
    Quaternion q = Quaternion::AngleAxis(-50, Vector3{1, 2, -1});
    ExpectSameRotation(q * q.Inverse(), Quaternion::Identity());
    float degrees = 0;
    Vector3 axis;
    q.ToAngleAxis(degrees, axis);
    // A turn of -50 about an axis equals a turn of 50 about the opposite one, and ToAngleAxis
    // reports the positive form, which is why the axis comes back negated.
    EXPECT_NEAR(degrees, 50.0f, 1e-3f);
    EXPECT_EQ(axis, (-Vector3{1, 2, -1}.Normalized()));
    // The same rotation written with the opposite sign compares equal.
    EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    EXPECT_NE(q, Quaternion::Identity());
}

}  // namespace
}  // namespace engine
