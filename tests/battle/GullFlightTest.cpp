/*
 * Flies gulls around a fixed camera and checks when they remove themselves, how they grow in and
 * how they turn. The tests steer a gull by writing its fields: the fixture pushes nextTime far
 * ahead so that it flies straight, and a test then forces state 2 or sets nextTime back to 0 to
 * get a turn. Gulls are held through an engine::Ref, which tests false once the object is
 * destroyed, and the fixture counts departures through onDestroy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "battle/GullBihaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kNoAngle = 999;  // no angle to the camera is that wide: a turn that never ends

// The main camera at the origin looking along +z, and gulls built as the scene builds them.
class GullFlightTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }

    // A gull at `at` flying along `heading`, that turns only when told to.
    GullBihaviour* Gull(Vector3 at, Vector3 heading) {
        const engine::Prefab gull{"Gull", [](GameObject& root) {
                                      root.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
                                      root.AddComponent<engine::MeshRenderer>();
                                      root.AddComponent<GullBihaviour>();
                                  }};
        GameObject* object = engine::Instantiate(gull, at, engine::Quaternion::LookRotation(heading));
        auto* flight = object->GetComponent<GullBihaviour>();
        // Counting the calls, rather than noting that one came, lets a test tell a single
        // departure from a repeated one.
        flight->onDestroy = [this] { ++departures; };
        engine->StepFrames(1);
        // Written after the first frame and far beyond any time a test reaches, so no turn starts
        // until a test lowers it.
        flight->nextTime = 1e9f;
        return flight;
    }

    // Keeps the gull in its turn for the rest of the test, since the turn would end at nextAngle
    // and no angle gets there.
    static void TurnForever(GullBihaviour& gull) {
        gull.state = 2;
        gull.nextAngle = kNoAngle;
    }

    int departures = 0;
};

struct LeaveCase {
    std::string name;
    Vector3 at;
    Vector3 heading;
    bool turning;
    bool leaves;  // after 3 s
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of its raw bytes.
std::ostream& operator<<(std::ostream& os, const LeaveCase& c) { return os << c.name; }

// WithParamInterface adds the parameter to the existing fixture without bringing in a second
// testing::Test base.
class GullLeaveTest : public GullFlightTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(GullLeaveTest, LeavesOnceAfterThreeSecondsTooFarWhileStraightOrUnseenInAnyState) {
    const LeaveCase& c = GetParam();
    engine::Ref<GullBihaviour> gull = Gull(c.at, c.heading);
    if (c.turning) TurnForever(*gull);

    // The checks at 2.9 s and 3.1 s bracket the 3 s limit, so leaving too early fails as surely as
    // leaving too late.
    engine->StepSeconds(2.9);
    ASSERT_TRUE(gull) << "still there before 3 s";
    engine->StepSeconds(0.2);
    EXPECT_EQ(!gull, c.leaves);
    EXPECT_EQ(departures, c.leaves ? 1 : 0);
    // A gull that left must not be counted again, and one that stays must still be there. The one
    // in sight starts at z = 100 and at 15 units a second gains about 122 in 8.1 s, which keeps it
    // well under 316.
    engine->StepSeconds(5);
    EXPECT_EQ(departures, c.leaves ? 1 : 0);
}

// 316 units is the distance that counts as too far.
INSTANTIATE_TEST_SUITE_P(
    Gulls, GullLeaveTest,
    ::testing::Values(LeaveCase{"far_ahead_flying_straight", {0, 0, 400}, {0, 0, 1}, false, true},
                      LeaveCase{"far_ahead_turning", {0, 0, 400}, {0, 0, 1}, true, false},
                      LeaveCase{
                          "near_behind_the_camera_flying_straight", {0, 0, -20}, {0, 0, -1}, false, true},
                      LeaveCase{"near_behind_the_camera_turning", {0, 0, -20}, {0, 0, -1}, true, true},
                      LeaveCase{"near_in_sight", {0, 0, 100}, {0, 0, 1}, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(GullFlightTest, AGullGrowsInOverElevenFramesAndFliesAtItsSpeed) {
    engine::Ref<GullBihaviour> gull = Gull({0, 0, 100}, {1, 0, 0});
    EXPECT_EQ(gull->transform().localScale().x, 0);
    for (int k = 1; k <= 10; ++k) {
        engine->StepFrames(1);
        EXPECT_NEAR(gull->transform().localScale().x, 0.1f * static_cast<float>(k), 1e-6f) << "frame " << k;
    }
    // Ten steps of 0.1 only come close to 1 in floating point; the eleventh frame sets the scale
    // to exactly 1, and the full speed is checked with it.
    engine->StepFrames(1);
    EXPECT_EQ(gull->transform().localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(gull->GetComponent<engine::Rigidbody>()->velocity(), (Vector3{15, 0, 0}));
}

TEST_F(GullFlightTest, ATurnBanksAtMostThirtyDegreesYawsWithTheBankAndLevelsOutOnItsNewHeading) {
    engine::Ref<GullBihaviour> gull = Gull({0, 0, 100}, {1, 0, 0});
    gull->nextTime = 0;
    int steepest = 0;
    bool turned = false;
    // The gull starts in state 0, so that state ends the loop only after a turn has been seen. The
    // 600 frames keep a gull that never turns or never levels out from hanging the test.
    for (int frame = 0; frame < 600 && !(turned && gull->state == 0); ++frame) {
        engine->StepFrames(1);
        ASSERT_TRUE(gull);
        turned = turned || gull->state != 0;
        // The bank can go to either side, so its size is compared without the sign.
        steepest = std::max(steepest, std::abs(gull->iterAngle));
        if (gull->state == 2) {
            // The roll applied is the bank, with the opposite sign.
            const Vector3 up = gull->transform().up();
            const float roll = engine::Vector3::SignedAngle(Vector3::Up(), up, gull->transform().forward());
            EXPECT_NEAR(roll, static_cast<float>(-gull->iterAngle), 0.01f);
        }
    }
    // Holds off a second turn, which would change the heading while the checks below run.
    gull->nextTime = 1e9f;
    ASSERT_TRUE(turned);
    ASSERT_EQ(gull->state, 0) << "levelled out";
    EXPECT_GT(steepest, 0);
    EXPECT_LE(steepest, 30);
    EXPECT_EQ(gull->iterAngle, 0);
    EXPECT_NEAR(gull->transform().up().y, 1, 1e-4f) << "wings level again";
    EXPECT_GT(engine::Vector3::Angle(gull->transform().forward(), Vector3::Right()), 1) << "a new heading";
    // The velocity catches up with the heading, 0.3 a frame.
    engine->StepSeconds(1);
    EXPECT_EQ(gull->GetComponent<engine::Rigidbody>()->velocity(), gull->transform().forward() * 15);
}

}  // namespace
