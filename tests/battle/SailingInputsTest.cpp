/*
 * Checks the step from player input to ship physics: helm angle, sail state and wind go in through
 * their controllers, and CalculateMoving must leave the matching YawSteer and ForceMove on
 * ShipMove. The helm and the wind are reached as singletons, while the sails sit on the model that
 * StatusShipController spawns under the ship root. The table test therefore builds the root, steps
 * frames until the sails have settled, overwrites the inputs and steps again before reading the
 * result.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "battle/CalculateMoving.h"
#include "battle/SailController.h"
#include "battle/ShipElementHolder.h"
#include "battle/ShipMove.h"
#include "battle/StatusShipController.h"
#include "battle/SteeringWheel.h"
#include "battle/SteeringWheelController.h"
#include "battle/WindContorller.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The helm angle, the sail order and opening, and the wind, and the steering value and thrust
// factor that CalculateMoving hands to ShipMove for them. The ship heads along +z.
struct InputCase {
    const char* name;
    float steerAngle;
    bool sailsOpen;
    float sailsK;
    Vector3 wind;
    float yawSteer;
    float forceMove;
};
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class CalculateMovingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    // A ship root with ShipMove held still (only its inputs are read) and a template with helm
    // and sails.
    static ShipMove* Ship() {
        GameObject* root = GameObject::Create("Ship");
        root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        engine::Prefab model{"model", [](GameObject& ship) {
                                 ship.AddComponent<ShipElementHolder>();
                                 ship.AddComponent<engine::Animator>();
                                 ship.AddComponent<SailController>();
                                 ship.AddComponent<SteeringWheelController>();
                             }};
        // The model is spawned while frames run, so SailController can't be found below the root
        // until the engine has been stepped.
        root->AddComponent<StatusShipController>()->moldkitInGameShips = {model};
        auto* move = root->AddComponent<ShipMove>();
        move->SetEnabled(false);
        root->AddComponent<CalculateMoving>();
        return move;
    }
};

class SailingInputsTest : public CalculateMovingTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(SailingInputsTest, HelmSailsAndWindGiveTheSteeringValueAndThrustFactor) {
    const InputCase& c = GetParam();
    ShipMove* move = Ship();
    engine->StepFrames(120, 0.02);  // the sails have opened and their routine has ended
    auto* sails = move->gameObject().GetComponentInChildren<SailController>();
    ASSERT_NE(sails, nullptr);
    // The 120 steps cover 2.4 s; if the sail routine were still running after that, the test stops
    // here instead of writing sail values in the middle of it.
    ASSERT_FALSE(sails->isCoroutSails);
    sails->isSailsOpen = c.sailsOpen;
    sails->sailsK = c.sailsK;
    SteeringWheel::S().steerAngle = c.steerAngle;
    WindContorller::S().VectWind = c.wind;

    engine->StepFrames(2, 0.02);  // the sails read the wind, then the inputs follow

    EXPECT_NEAR(move->YawSteer, c.yawSteer, 1e-4f);
    EXPECT_NEAR(move->ForceMove, c.forceMove, 1e-4f);
}

// The yaw rows fit -angle / 30 times the sail opening, capped at 1 and counted as 0.3 for furled
// sails: 45 degrees at 0.5 gives -1.5 * 0.5 = -0.75, and -90 furled gives 3 * 0.3 = 0.9. Note the
// sign of the wind: along -z it gives a thrust factor of 2, along +z 0.8.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SailingInputsTest,
    ::testing::Values(InputCase{"centred_wind_astern", 0, true, 1.01f, {0, 0, -1}, 0, 2},
                      InputCase{"hard_left_sails_set", 90, true, 1.01f, {0, 0, -1}, -3, 2},
                      InputCase{"hard_right_sails_furled", -90, false, -0.01f, {0, 0, -1}, 0.9f, 0},
                      InputCase{"half_open_into_the_wind", 45, true, 0.5f, {0, 0, 1}, -0.75f, 0.8f},
                      InputCase{"wind_abeam", -30, true, 1.01f, {0.6f, 0, 0}, 1, 1},
                      InputCase{"no_wind_counts_as_ahead", 0, true, 1.01f, {}, 0, 0.8f}),
    [](const auto& info) { return std::string(info.param.name); });

// No StatusShipController means no model and no sails to read. The helm is hard over so that a
// steering value computed anyway would differ from the starting 0.
TEST_F(CalculateMovingTest, WithoutASpawnedShipTheInputsStayAsTheyWere) {
    GameObject* root = GameObject::Create("Ship");
    root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* move = root->AddComponent<ShipMove>();
    root->AddComponent<CalculateMoving>();
    SteeringWheel::S().steerAngle = 90;
    engine->StepFrames(3, 0.02);
    EXPECT_EQ(move->YawSteer, 0);
    EXPECT_EQ(move->ForceMove, 1);
}

}  // namespace
