/*
 * Drives a NavMeshAgent through fixed 0.02 s frames and checks how it accelerates, turns, brakes,
 * halts and resumes. The parameterised suites each pair one test body with a table of cases, and
 * the freeze and stop tables carry the action itself as a function pointer. The remaining tests
 * cover children that ride along, simulation without writing to the transform, and refused
 * destinations. Tests spawn an agent, set its limits, give it a destination and then step the
 * engine, since motion shows up only in stepped frames.
 */
#include <gtest/gtest.h>

#include "AgentTestScene.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

using namespace engine;
using namespace navigation_test;

namespace {

float Yaw(const NavMeshAgent* agent) { return agent->transform().eulerAngles().y; }

// The last two fields bound remainingDistance once the agent rests. With stopping distance 4 and
// no braking ahead it halts near 4 - 1.56 = 2.44, hence 2.3 to 2.6.
struct ArrivalCase {
    float stoppingDistance;
    bool autoBraking;
    float minRemaining, maxRemaining;
};

class Arrival : public AgentTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrival, RunsStraightAtItsHeightAndHaltsWithinStoppingDistance) {
    const ArrivalCase c = GetParam();
    NavMeshAgent* agent = SpawnAgent("ship", {0, 2, 0});
    agent->SetSpeed(5);
    agent->SetAcceleration(8);
    agent->SetStoppingDistance(c.stoppingDistance);
    agent->SetAutoBraking(c.autoBraking);
    // The target lies 5 below the agent, yet the height must stay at 2 and must not count towards
    // the remaining distance.
    ASSERT_TRUE(agent->SetDestination({20, -3, 20}));

    // The way is about 28.3 long, close to 6 s at speed 5, so 10 s of frames leave time to halt.
    for (int frame = 0; frame < 500; ++frame) {
        engine->Step(kFrame);
        const Vector3 p = agent->transform().position();
        ASSERT_NEAR(p.x, p.z, 1e-3f) << "a straight line, frame " << frame;
        ASSERT_FLOAT_EQ(p.y, 2.0f);
        ASSERT_LE(agent->velocity().Magnitude(), 5.0f + 1e-4f);
        // Ten frames at acceleration 8 give 8 × 0.2 = 1.6, still below the top speed.
        if (frame == 9) {
            EXPECT_NEAR(agent->velocity().Magnitude(), 8 * 10 * kFrame, 1e-3f) << "accelerates";
        }
    }
    EXPECT_GE(agent->remainingDistance(), c.minRemaining);
    EXPECT_LE(agent->remainingDistance(), c.maxRemaining);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    // Arriving does not clear the path.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(Yaw(agent), 45.0f, 0.01f);
}

// Without braking ahead it runs into the stopping distance at full speed and needs
// 5² / (2 × 8) ≈ 1.56 to halt.
INSTANTIATE_TEST_SUITE_P(StoppingDistances, Arrival,
                         ::testing::Values(ArrivalCase{0, true, 0, 1e-3f}, ArrivalCase{0, false, 0, 1e-3f},
                                           ArrivalCase{4, true, 3.9f, 4}, ArrivalCase{4, false, 2.3f, 2.6f}));

// At 90 degrees per second, a bearing of 135 is only turned to 90 after one second. From 170 to
// -170 the short way is 20 degrees across the half turn, not 340 back.
struct TurnCase {
    float startYaw, bearing, yawAfterOneSecond;
};

class Turning : public AgentTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turning, TurnsTheShorterWayAtMostAngularSpeed) {
    const TurnCase c = GetParam();
    NavMeshAgent* agent = SpawnAgent("ship", Vector3::Zero(), c.startYaw);
    agent->SetAngularSpeed(90);
    // A target 1000 away cannot be reached within the second, so arrival does not cut the turn
    // short.
    agent->SetDestination(AtBearing(c.bearing, 1000));

    StepSeconds(1);
    // DeltaAngle compares modulo a full turn, so it makes no difference whether a heading reads as
    // -90 or 270.
    EXPECT_NEAR(Mathf::DeltaAngle(Yaw(agent), c.yawAfterOneSecond), 0.0f, 0.01f) << Yaw(agent);
    EXPECT_NEAR(agent->transform().up().y, 1.0f, 1e-5f) << "only the yaw turns";
}

INSTANTIATE_TEST_SUITE_P(Headings, Turning,
                         ::testing::Values(TurnCase{0, 45, 45}, TurnCase{0, 135, 90}, TurnCase{0, -150, -90},
                                           TurnCase{30, -60, -60}, TurnCase{170, -170, -170}));

struct FreezeCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    void (*freeze)(NavMeshAgent&);
};

class Freeze : public AgentTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(Freeze, NeitherMovesNorTurns) {
    NavMeshAgent* agent = SpawnAgent("ship", Vector3::Zero());
    // A quarter turn takes 9 s at this rate, so the agent is both moving and turning when it is
    // frozen.
    agent->SetAngularSpeed(10);
    agent->SetDestination(AtBearing(90, 100));
    StepSeconds(1);  // under way and still turning
    GetParam().freeze(*agent);
    const Vector3 position = agent->transform().position();
    const Quaternion rotation = agent->transform().rotation();

    StepSeconds(2);
    EXPECT_EQ(agent->transform().position(), position);
    EXPECT_EQ(agent->transform().rotation(), rotation);
}

INSTANTIATE_TEST_SUITE_P(Ways, Freeze,
                         ::testing::Values(FreezeCase{"TimeScaleZero", [](NavMeshAgent&) { Time::SetTimeScale(0); }},
                                           FreezeCase{"Disabled", [](NavMeshAgent& a) { a.SetEnabled(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pairs a way of stopping with its matching way to go on. ResetPath drops the path and needs a new
// destination, while SetIsStopped keeps it and just has to be undone.
struct StopCase {
    const char* name;
    void (*stop)(NavMeshAgent&);
    void (*resume)(NavMeshAgent&);
    bool keepsPath;
};

class Stop : public AgentTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stop, BrakesToAHaltHoldingItsHeadingUntilResumed) {
    const StopCase c = GetParam();
    NavMeshAgent* agent = SpawnAgent("ship", Vector3::Zero());
    agent->SetAngularSpeed(10);
    agent->SetDestination(AtBearing(90, 100));
    StepSeconds(2);
    // No speed is set here, so this is the agent's default. It must be at full speed for the
    // braking distance below to hold.
    ASSERT_FLOAT_EQ(agent->velocity().Magnitude(), 3.5f);
    c.stop(*agent);
    const Vector3 stoppedAt = agent->transform().position();
    const float yaw = Yaw(agent);

    // Halting from 3.5 at 8 takes about 0.44 s, so one second is enough.
    StepSeconds(1);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    // Braking at 8 from 3.5 takes 3.5² / 16 ≈ 0.77.
    EXPECT_LE(Vector3::Distance(agent->transform().position(), stoppedAt), 0.8f);
    // Roughly 70 degrees of the turn are still open, so an agent that kept turning would show
    // here.
    EXPECT_FLOAT_EQ(Yaw(agent), yaw);
    EXPECT_EQ(agent->hasPath(), c.keepsPath);
    const Vector3 restingAt = agent->transform().position();
    // A second pause catches an agent that creeps on after its velocity reads zero.
    StepSeconds(1);
    EXPECT_EQ(agent->transform().position(), restingAt);

    c.resume(*agent);
    StepSeconds(1);
    EXPECT_GT(agent->velocity().Magnitude(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Stop,
    ::testing::Values(StopCase{"ResetPath", [](NavMeshAgent& a) { a.ResetPath(); },
                               [](NavMeshAgent& a) { a.SetDestination(AtBearing(90, 100)); }, false},
                      StopCase{"IsStopped", [](NavMeshAgent& a) { a.SetIsStopped(true); },
                               [](NavMeshAgent& a) { a.SetIsStopped(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgentTest, ChildrenRideAlongKeepingTheirLocalPose) {
    NavMeshAgent* agent = SpawnAgent("ship", Vector3::Zero());
    GameObject* gun = GameObject::Create("LG", &agent->transform());
    gun->transform().SetLocalPosition({1.5f, 1, -3});
    gun->transform().SetLocalEulerAngles({0, 90, 0});
    agent->SetDestination({30, 0, 10});

    StepSeconds(3);
    const Transform& ship = agent->transform();
    // Without real movement the pose comparisons below would prove nothing.
    ASSERT_GT(ship.position().Magnitude(), 5.0f);
    EXPECT_EQ(gun->transform().position(), ship.TransformPoint({1.5f, 1, -3}));
    EXPECT_EQ(gun->transform().rotation(), ship.rotation() * Quaternion::Euler(0, 90, 0));
}

TEST_F(AgentTest, WithoutTransformUpdatesItSimulatesAlone) {
    NavMeshAgent* agent = SpawnAgent("ship", {0, 1, 0});
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    agent->SetDestination({10, 0, 0});

    // The transform stays put while nextPosition moves on, and remainingDistance follows
    // nextPosition.
    StepSeconds(2);
    EXPECT_EQ(agent->transform().position(), Vector3(0, 1, 0));
    EXPECT_EQ(agent->transform().rotation(), Quaternion::Identity());
    EXPECT_GT(agent->nextPosition().x, 3.0f);
    EXPECT_NEAR(agent->remainingDistance(), 10 - agent->nextPosition().x, 1e-4f);
}

TEST_F(AgentTest, SetDestinationFailsWhenDisabledOrNotFinite) {
    NavMeshAgent* agent = SpawnAgent("ship", {3, 0, 4});
    EXPECT_EQ(agent->destination(), Vector3(3, 0, 4)) << "its own position without a path";
    // A refused destination leaves the agent without a path, as checked further down.
    EXPECT_FALSE(agent->SetDestination({Mathf::Infinity, 0, 0}));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination({10, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_EQ(agent->destination(), Vector3(10, 0, 0));
}

}  // namespace
