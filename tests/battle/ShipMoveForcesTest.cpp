/*
 * Checks the physics of ShipMove one operation at a time, then its roll and its set-up. The force
 * table calls a single operation on a disabled ShipMove, lets one physics step turn the queued
 * forces into velocity, and compares the change with hand-computed numbers. The roll tests call
 * UpdateRoll directly and compare rotations, with no step in between. The last tests cover Init,
 * which finds the body and the spawned model and takes the speed limit from the ship data, and a
 * ship on which Init never ran.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>

#include "battle/ShipElementHolder.h"
#include "battle/ShipMove.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/ShipAssets.h"
#include "shell/ShipCoreController.h"
#include "support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Passed both to the operation and to the physics step, which is why dt appears squared in the
// expected thrust and friction.
constexpr float kDt = 0.02f;  // the engine's fixed step
constexpr float kG = 9.81f;

// Each component is compared on its own, but a failure prints the whole vector.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_TRUE(std::isfinite(actual.x) && std::isfinite(actual.y) && std::isfinite(actual.z)) << actual;
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

// One of ShipMove's operations applied once to a body in a known state; the next physics step
// must change the velocities by what the force modes give.
struct ForceCase {
    const char* name;
    float mass;
    float heading;  // yaw in degrees; 0 faces +z
    // World y of the body. The lift rows take 0 as the water surface and negative values as depth.
    float height;
    Vector3 velocity;
    float forceMove;
    float yawSteer;
    std::function<void(ShipMove&)> apply;
    Vector3 linear;   // velocity change
    Vector3 angular;  // angular velocity change
};
void PrintTo(const ForceCase& c, std::ostream* out) { *out << c.name; }

// These wrappers give the table one signature for all three operations and bind the fixed step;
// ApplyGravity takes no time step.
void Force(ShipMove& move) { move.UpdateForceMove(kDt); }
void Steer(ShipMove& move) { move.UpdateSteering(kDt); }
void Lift(ShipMove& move) { move.ApplyGravity(); }

class ShipMoveForcesTest : public testing_support::EngineTest, public ::testing::WithParamInterface<ForceCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

TEST_P(ShipMoveForcesTest, OneStepChangesTheVelocitiesAsTheForceModesGive) {
    const ForceCase& c = GetParam();
    auto* ship = engine::GameObject::Create("Ship");
    ship->transform().SetPosition({0, c.height, 0});
    ship->transform().SetRotation(Quaternion::Euler(0, c.heading, 0));
    auto* rb = ship->AddComponent<engine::Rigidbody>();
    rb->SetMass(c.mass);
    // Gravity and angular drag are off so that the measured change comes from the operation alone.
    // The lift rows would otherwise lose 9.81 * 0.02 = 0.196 to the engine's own gravity.
    rb->SetUseGravity(false);
    rb->SetAngularDrag(0);
    rb->SetVelocity(c.velocity);
    auto* move = ship->AddComponent<ShipMove>();
    move->SetEnabled(false);  // only the operation under test acts
    // Init isn't called here, so the body and the speed limit it would find are set by hand.
    move->rbody = rb;
    move->maxSpeed = 28;
    move->ForceMove = c.forceMove;
    move->YawSteer = c.yawSteer;

    // The forces are queued on the body now and change its velocity in the physics step that
    // follows.
    c.apply(*move);
    engine->StepFrames(1, kDt);

    // The starting velocity is subtracted, so the table holds changes and not final speeds. The
    // angular velocity starts at zero and needs no such step.
    ExpectNear(rb->velocity() - c.velocity, c.linear, 1e-4f);
    ExpectNear(rb->angularVelocity(), c.angular, 1e-6f);
}

// Per step at m = 1000: thrust 400 * 2 * dt^2 = 0.32; friction 200 * 0.1 * dt^2 = 0.008 of v;
// the side damping (50 * dt = 1) takes out all sideways speed; the axis drag is a plain force
// on the world x speed, so only a light body shows it.
INSTANTIATE_TEST_SUITE_P(
    Operations, ShipMoveForcesTest,
    ::testing::Values(
        ForceCase{"thrust_from_rest", 1000, 0, 0, {}, 2, 0, Force, {0, 0, 0.32f}, {}},
        ForceCase{"thrust_follows_the_heading", 1000, 90, 0, {}, 0.8f, 0, Force, {0.128f, 0, 0}, {}},
        ForceCase{"at_rest_without_thrust_nothing", 1000, 0, 0, {}, 0, 0, Force, {}, {}},
        ForceCase{"friction_grows_with_speed", 1000, 0, 0, {0, 0, -5}, 0, 0, Force, {0, 0, 0.04f}, {}},
        ForceCase{"no_thrust_at_the_limit", 1000, 0, 0, {0, 0, 28}, 2, 0, Force, {0, 0, -0.224f}, {}},
        ForceCase{"thrust_just_below_the_limit", 1000, 0, 0, {0, 0, 27.9f}, 2, 0, Force,
                  {0, 0, 0.32f - 0.2232f}, {}},
        ForceCase{"sideways_speed_is_damped", 1000, 0, 0, {3, 0, 4}, 0, 0, Force, {-3.024f, 0, -0.032f}, {}},
        ForceCase{"axis_drag_reads_world_x", 1, 0, 0, {10, 0, 0}, 0, 0, Force, {-10.08f, 0, -0.02f}, {}},
        ForceCase{"torque_to_port", 1000, 0, 0, {}, 0, -3, Steer, {}, {0, -0.006f, 0}},
        ForceCase{"torque_to_starboard_on_any_heading", 1000, 135, 0, {}, 0, 1.5f, Steer, {}, {0, 0.003f, 0}},
        ForceCase{"no_lift_at_the_surface", 1000, 0, 0, {}, 0, 0, Lift, {}, {}},
        ForceCase{"no_lift_above", 1000, 0, 3, {}, 0, 0, Lift, {}, {}},
        ForceCase{"twice_the_weight_just_below", 1000, 0, -1, {}, 0, 0, Lift, {0, 2 * kG * kDt, 0}, {}},
        ForceCase{"depth_over_draft_200_below", 1000, 0, -200, {}, 0, 0, Lift, {0, 200.0f / 90 * kG * kDt, 0}, {}},
        ForceCase{"three_times_at_300_below", 1000, 0, -300, {}, 0, 0, Lift, {0, 3 * kG * kDt, 0}, {}},
        ForceCase{"at_most_three_times_deeper", 1000, 0, -900, {}, 0, 0, Lift, {0, 3 * kG * kDt, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class ShipMoveTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

// The hull model rolls against the helm and pitches bow-up under thrust; the body is righted
// toward level and keeps its heading. With a factor of 1 both reach their targets at once.
TEST_F(ShipMoveTest, RollTiltsTheModelAndRightsTheBody) {
    // Each unit of YawSteer rolls the model by -3.5 degrees: -3 gives 10.5 and 1 gives -3.5.
    // Thrust takes one degree off the pitch, 5 to 4, and takes the same for a factor of 2 as for
    // 0.8.
    struct Case {
        float forceMove, yawSteer;
        Vector3 modelEuler;  // from rest angles (5, 10, 0)
    };
    for (const Case& c : {Case{2, -3, {4, 10, 10.5f}}, Case{0, 1, {5, 10, -3.5f}}, Case{0.8f, 0, {4, 10, 0}}}) {
        auto* ship = engine::GameObject::Create("Ship");
        ship->transform().SetRotation(Quaternion::Euler(20, 40, -30));
        auto* model = engine::GameObject::Create("model", &ship->transform());
        model->transform().SetLocalEulerAngles({5, 10, 0});
        auto* move = ship->AddComponent<ShipMove>();
        move->shipTransform = model;
        move->startShipMeshRotationEuler = {5, 10, 0};
        move->ForceMove = c.forceMove;
        move->YawSteer = c.yawSteer;

        move->UpdateRoll(1);

        EXPECT_EQ(model->transform().localRotation(), Quaternion::Euler(c.modelEuler)) << c.yawSteer;
        // Pitch 20 and roll -30 are gone while yaw 40 stays, so righting the hull doesn't steer
        // the ship.
        EXPECT_EQ(ship->transform().rotation(), Quaternion::Euler(0, 40, 0));
        engine::Destroy(ship);
    }
}

TEST_F(ShipMoveTest, RightingMovesAFractionOfTheWayEachStep) {
    auto* ship = engine::GameObject::Create("Ship");
    const Quaternion tilted = Quaternion::Euler(0, 70, 40);
    ship->transform().SetRotation(tilted);
    // No model is assigned, so UpdateRoll has to right the body without one. The expected value
    // uses the same Lerp because the step is a fraction of the remaining tilt, not a fixed angle.
    auto* move = ship->AddComponent<ShipMove>();
    move->UpdateRoll(kDt);
    EXPECT_EQ(ship->transform().rotation(), Quaternion::Lerp(tilted, Quaternion::Euler(0, 70, 0), kDt));
}

// The speed limit comes from the spawned ship's upgraded speed value.
TEST_F(ShipMoveTest, InitTakesTheSpeedLimitFromTheShipData) {
    // The limit is 100 times the speed value: level 0 gives 0.14 and so 14, level 3 gives 0.14 +
    // 0.06 = 0.20 and so 20. Without ship data the preset 55 must survive.
    struct Case {
        int speedLevel;
        bool withData;
        float maxSpeed;
    };
    const auto core = ShipAssets::Get(ShipType::Corvette);  // speed 0.14 + 0.02 per level
    for (const Case& c : {Case{0, true, 14}, Case{3, true, 20}, Case{0, false, 55}}) {
        // The upgrade level is read from the stored preferences, so it has to be written before
        // Init runs.
        engine::PlayerPrefs::SetInt("corvette_Speed", c.speedLevel);
        auto* ship = engine::GameObject::Create("Ship");
        ship->AddComponent<engine::Rigidbody>();
        auto* move = ship->AddComponent<ShipMove>();
        move->maxSpeed = 55;
        // The builder captures the loop's case by reference, which holds because the prefab is
        // instantiated within the same pass.
        engine::Prefab model{"model", [&](engine::GameObject& root) {
                                 root.transform().SetLocalEulerAngles({0, 0, 3});
                                 root.AddComponent<ShipElementHolder>();
                                 if (c.withData) root.AddComponent<ShipCoreController>()->shipCore = core;
                             }};
        engine::Instantiate(model, &ship->transform());

        move->Init(true);

        EXPECT_NEAR(move->maxSpeed, c.maxSpeed, 1e-4f) << c.speedLevel;
        EXPECT_EQ(move->rbody, ship->GetComponent<engine::Rigidbody>());
        ASSERT_TRUE(move->shipTransform);
        EXPECT_EQ(move->shipTransform->name(), "model(Clone)");
        // Init records the model's rest angles, the base to which UpdateRoll adds its tilt.
        EXPECT_EQ(move->startShipMeshRotationEuler, Vector3(0, 0, 3));
        // The multiplier acts on the limit taken from the data, 14 to 28 or 20 to 40. Without data
        // it leaves 55 alone.
        move->ApplySpeedMulti(2);
        EXPECT_NEAR(move->maxSpeed, c.withData ? 2 * c.maxSpeed : 55, 1e-4f);
        engine::Destroy(ship);
        // Destruction takes effect as frames run, so one is stepped to clear this ship before the
        // next case builds its own.
        engine->StepFrames(1);
    }
}

// ShipMove stays enabled here but has no body assigned, so its step must return without applying
// anything. Gravity is off, which lets the velocity be compared with exactly zero.
TEST_F(ShipMoveTest, WithoutInitAStepDoesNothing) {
    auto* ship = engine::GameObject::Create("Ship");
    auto* rb = ship->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(false);
    ship->AddComponent<ShipMove>();
    engine->StepFrames(5, kDt);
    EXPECT_EQ(rb->velocity(), Vector3::Zero());
}

}  // namespace
