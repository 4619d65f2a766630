/*
 * Checks how SteeringWheelController turns the shared wheel angle into a steer value and into the
 * rotations of two parts under the ship. SetUp hands both parts to the holder before the
 * controller is added. The tests then write SteeringWheel::S().steerAngle directly, with no wheel
 * object in the scene, step the engine and compare local rotations.
 */
#include <gtest/gtest.h>

#include "battle/ShipElementHolder.h"
#include "battle/SteeringWheel.h"
#include "battle/SteeringWheelController.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kFrame = 0.02;  // one physics step per frame

class HelmSteeringWheelControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::GameObject* ship = engine::GameObject::Create("Ship");
        auto* holder = ship->AddComponent<ShipElementHolder>();
        helm = engine::GameObject::Create("HandWheel", &ship->transform());
        helm->transform().SetLocalEulerAngles({10, 0, 20});
        rudder = engine::GameObject::Create("Kill", &ship->transform());
        rudder->transform().SetLocalEulerAngles({5, 15, 0});
        holder->tHandWheel = helm;
        holder->tKill = rudder;
        controller = ship->AddComponent<SteeringWheelController>();
    }

    engine::GameObject* helm = nullptr;
    engine::GameObject* rudder = nullptr;
    SteeringWheelController* controller = nullptr;
};

TEST_F(HelmSteeringWheelControllerTest, HelmAndRudderTurnWithTheWheelKeepingTheirOtherAngles) {
    struct Case {
        float wheel;
        float steer;
        float rudder;
    };
    // Steer is the wheel over -30 and the rudder 0.4 of the wheel: 45 gives -1.5 and 18. All cases
    // run on one controller, so each starts from the rotations the case before it left, and the
    // closing 0 has to bring both parts back.
    const Case cases[] = {{90, -3, 36}, {-90, 3, -36}, {45, -1.5f, 18}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wheel " << c.wheel);
        SteeringWheel::S().steerAngle = c.wheel;
        engine->Step(kFrame);
        EXPECT_FLOAT_EQ(controller->GetSteer(), c.steer);
        EXPECT_EQ(helm->transform().localRotation(), engine::Quaternion::Euler(10, -c.wheel, 20));
        EXPECT_EQ(rudder->transform().localRotation(), engine::Quaternion::Euler(5, 15, c.rudder));
    }
}

// A part left still at a steady angle keeps its rotation from step to step; one turned by
// something else meanwhile keeps that turn's other angles.
TEST_F(HelmSteeringWheelControllerTest, APartTurnedElsewhereWhileTheWheelStaysKeepsItsNewAngles) {
    SteeringWheel::S().steerAngle = 30;
    engine->StepFrames(20, kFrame);
    // Only y of the helm and z of the rudder belong to the wheel: they return to -30 and 0.4 * 30
    // = 12.
    helm->transform().SetLocalEulerAngles({40, 0, -10});
    rudder->transform().SetLocalEulerAngles({-20, 70, 0});
    engine->Step(kFrame);
    EXPECT_EQ(helm->transform().localRotation(), engine::Quaternion::Euler(40, -30, -10));
    EXPECT_EQ(rudder->transform().localRotation(), engine::Quaternion::Euler(-20, 70, 12));
}

}  // namespace
