/*
 * Applies known inputs to real bodies and compares the resulting velocities with values worked out
 * by hand. The table of cases runs one ShipEngine method for one fixed step, with the component
 * disabled so that its own updates add nothing. The plain tests leave the components enabled and
 * run whole frames. Wind, sail, helm and indicator values reach the ship through shared S()
 * accessors and not through the ship object, so a test that depends on one sets it before
 * stepping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "battle/ShipEngine.h"
#include "battle/ShipIndicators.h"
#include "battle/ShipPlayer.h"
#include "battle/SteeringWheel.h"
#include "battle/WindDetector.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kDt = 0.02f;  // the engine's fixed step
constexpr float kG = 9.81f;

// One force step of the older engine applied once to a body in a known state; the next physics
// step must change the velocities by what the force modes give.
struct EngineCase {
    // Also becomes the end of the generated test's name, so it has to be unique in the table and
    // hold just letters, digits and underscores.
    const char* name;
    float mass;
    float heading;  // yaw in degrees; 0 faces +z
    // The water surface is at 0: a ship at 2 gets no lift, at -1 twice its weight, at -900 three
    // times its weight.
    float height;
    Vector3 velocity;
    float boost, steer;
    float windK, sailsK;
    std::function<void(ShipEngine&)> apply;
    // In world axes, so the heading decides where a forward push shows: at yaw 90 it lands on +x.
    Vector3 linear;   // velocity change
    Vector3 angular;  // angular velocity change
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EngineCase.
void PrintTo(const EngineCase& c, std::ostream* out) { *out << c.name; }

// Sail and steering take the step length themselves and the physics step applies it again, hence
// dt^2 in their expected values. Drag and lift take none, so theirs carry dt once, as in 2 x kG x
// kDt.
void Sail(ShipEngine& e) { e.UpdateSail(kDt); }
void Steer(ShipEngine& e) { e.UpdateSteering(kDt); }
void Drag(ShipEngine& e) { e.UpdateDrag(); }
void Lift(ShipEngine& e) { e.ApplyGravity(); }

class OlderShipEngineTest : public testing_support::EngineTest,
                            public ::testing::WithParamInterface<EngineCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

// For thrust_at_least_four_tenths, windK 0 is raised to 0.4, so the change is 100 x 2 x 0.4 x
// 0.0004 = 0.032 along the heading. In no_thrust_at_the_limit the ship already does 10, so
// friction alone acts: 0.008 x 10 = 0.08 against the motion.
TEST_P(OlderShipEngineTest, OneStepChangesTheVelocitiesAsTheForceModesGive) {
    const EngineCase& c = GetParam();
    auto* ship = engine::GameObject::Create("Ship");
    ship->transform().SetPosition({0, c.height, 0});
    ship->transform().SetRotation(Quaternion::Euler(0, c.heading, 0));
    auto* body = ship->AddComponent<engine::Rigidbody>();
    body->SetMass(c.mass);
    // With gravity on, a lift of twice the weight would show up as a net change of one.
    body->SetUseGravity(false);
    body->SetAngularDrag(0);
    body->SetVelocity(c.velocity);
    auto* engine = ship->AddComponent<ShipEngine>();
    engine->SetEnabled(false);  // only the step under test acts
    // Runs before boost and steer are written, so nothing it does can overwrite the inputs of the
    // case.
    engine->SetUp();
    engine->boost = c.boost;
    engine->steer = c.steer;
    // These values are shared and not part of the ship, so both are set for every case, even where
    // the step ignores them.
    WindDetector::S().windK = c.windK;
    WindDetector::S().sailsK = c.sailsK;

    c.apply(*engine);
    // The local ShipEngine pointer hides the fixture's member of the same name, hence the explicit
    // this. The velocities are read after this step because the applied forces take effect in it.
    this->engine->StepFrames(1, kDt);

    const Vector3 change = body->velocity() - c.velocity;
    EXPECT_TRUE(std::isfinite(change.x) && std::isfinite(change.y) && std::isfinite(change.z)) << change;
    EXPECT_NEAR(change.x, c.linear.x, 1e-4f) << change;
    EXPECT_NEAR(change.y, c.linear.y, 1e-4f) << change;
    EXPECT_NEAR(change.z, c.linear.z, 1e-4f) << change;
    // A tighter tolerance than for the linear change, as the smallest turn expected is only
    // 0.0036.
    EXPECT_NEAR(body->angularVelocity().y, c.angular.y, 1e-6f);
}

// Per step at m = 1000: thrust 100 x boost x Clamp(windK, 0.4, 1) x dt^2; friction
// 200 x 0.1 x dt^2 = 0.008 of v; the turn 10 x steer x Clamp(sailsK, 0.3, 1) x dt^2.
INSTANTIATE_TEST_SUITE_P(
    Steps, OlderShipEngineTest,
    ::testing::Values(
        EngineCase{"thrust_with_the_wind_astern", 1000, 0, 0, {}, 2, 0, 1, 0, Sail, {0, 0, 0.08f}, {}},
        EngineCase{"thrust_at_least_four_tenths", 1000, 90, 0, {}, 2, 0, 0, 0, Sail, {0.032f, 0, 0}, {}},
        EngineCase{"at_rest_without_thrust_nothing", 1000, 0, 0, {}, 0, 0, 1, 0, Sail, {}, {}},
        EngineCase{"friction_grows_with_speed", 1000, 0, 0, {0, 0, -5}, 0, 0, 1, 0, Sail, {0, 0, 0.04f}, {}},
        EngineCase{"no_thrust_at_the_limit", 1000, 0, 0, {0, 0, 10}, 2, 0, 1, 0, Sail, {0, 0, -0.08f}, {}},
        EngineCase{"torque_with_sails_set", 1000, 0, 0, {}, 0, 3, 1, 1, Steer, {}, {0, 0.012f, 0}},
        EngineCase{"torque_at_least_three_tenths", 1000, 45, 0, {}, 0, -3, 1, 0, Steer, {}, {0, -0.0036f, 0}},
        EngineCase{
            "drag_on_world_x_along_the_right", 1, 90, 0, {10, 0, 0}, 0, 0, 1, 0, Drag, {0, 0, 0.02f}, {}},
        EngineCase{"no_lift_above_the_water", 1000, 0, 2, {}, 0, 0, 1, 0, Lift, {}, {}},
        EngineCase{"twice_the_weight_just_below", 1000, 0, -1, {}, 0, 0, 1, 0, Lift, {0, 2 * kG* kDt, 0}, {}},
        EngineCase{"three_times_deep_below", 1000, 0, -900, {}, 0, 0, 1, 0, Lift, {0, 3 * kG* kDt, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class OlderShipTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

// A whole step at rest stays at rest (no 0/0 from the friction) and a sideways drift is damped.
TEST_F(OlderShipTest, AWholeStepKeepsARestingShipAtRestAndDampsTheDrift) {
    auto* ship = engine::GameObject::Create("Ship");
    auto* body = ship->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(1000);
    auto* shipEngine = ship->AddComponent<ShipEngine>();
    engine->StepFrames(3, kDt);
    // Compared exactly: at height 0, without gravity or thrust, no force may leave even a small
    // residue.
    EXPECT_EQ(body->velocity(), Vector3::Zero());
    EXPECT_TRUE(std::isfinite(ship->transform().position().x));

    body->SetVelocity({3, 0, 0});  // all sideways
    engine->StepFrames(1, kDt);
    // The unrotated ship faces +z, so x is purely sideways; a single step has to remove at least
    // 2.95 of the 3.
    EXPECT_NEAR(body->velocity().x, 0, 0.05f);
    EXPECT_FALSE(shipEngine->isDrown);
}

TEST_F(OlderShipTest, TheSpeedLimitGrowsByThreeTimesTheShipSpeed) {
    // Set before the ship exists, since the limit is worked out from it: 10 + 3 x 0.5 = 11.5.
    ShipIndicators::S().statShipIndicators.ms = 0.5f;
    auto* ship = engine::GameObject::Create("Ship");
    ship->AddComponent<engine::Rigidbody>();
    auto* shipEngine = ship->AddComponent<ShipEngine>();
    engine->StepFrames(1);
    EXPECT_FLOAT_EQ(shipEngine->maxSpeed, 11.5f);
}

// The helm steers against its angle; set sails drive, furled ones let the ship coast down.
TEST_F(OlderShipTest, ThePlayersInputsFollowTheHelmAndTheSails) {
    auto* ship = engine::GameObject::Create("Ship");
    auto* body = ship->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* player = ship->AddComponent<ShipPlayer>();
    engine->StepFrames(1);
    EXPECT_EQ(ShipPlayer::S().instance, player);

    SteeringWheel::S().steerAngle = 90;
    player->GetParus();
    engine->StepFrames(1);
    EXPECT_FLOAT_EQ(player->steer, -3);
    EXPECT_FLOAT_EQ(player->boost, 2);

    player->GetYakor();
    body->SetVelocity({0, 0, 10});
    // Called directly and not through a frame, so no physics step touches the body and the drop
    // from 10 to 9.9 is the work of Update alone.
    player->Update();
    EXPECT_FLOAT_EQ(player->boost, 0);
    EXPECT_NEAR(body->velocity().z, 9.9f, 1e-4f);

    player->Drown();
    EXPECT_TRUE(player->isDrown);
    EXPECT_FLOAT_EQ(body->drag(), 1.3f);
}

}  // namespace
