#include <gtest/gtest.h>

#include "../physics/PhysicsTestScene.h"
#include "AgentTestScene.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;
using namespace navigation_test;
using physics_test::AddBody;
using physics_test::AddBox;
using physics_test::ContactRecorder;
using physics_test::Spawn;

namespace {

// A ship sailing along +z at 10 units/s from the origin.
NavMeshAgent* SailingShip() {
    NavMeshAgent* agent = SpawnAgent("ship", Vector3::Zero());
    agent->SetSpeed(10);
    agent->SetAcceleration(100);
    agent->SetDestination({0, 0, 60});
    return agent;
}

// A ball without gravity at `position`, with a rigid body moving at `velocity`.
GameObject* Ball(Vector3 position, Vector3 velocity) {
    GameObject* ball = Spawn("ball", position);
    ball->AddComponent<SphereCollider>();
    AddBody(ball, false)->SetVelocity(velocity);
    return ball;
}

TEST_F(AgentTest, BallHittingAMovedHullTellsBothSides) {
    NavMeshAgent* ship = SailingShip();
    AddBox(&ship->gameObject(), {2, 2, 4});
    auto* hullLog = ship->gameObject().AddComponent<ContactRecorder>();
    hullLog->onCollision = [ship](ContactRecorder&) { ship->SetEnabled(false); };  // the hit ship heaves to
    GameObject* ball = Ball({0, 0, 30}, {0, 0, -5});
    auto* ballLog = ball->AddComponent<ContactRecorder>();

    // A hull left at the origin would be reached only after 5.5 s.
    StepSeconds(3);
    ASSERT_EQ(hullLog->collisions.size(), 1u);
    ASSERT_EQ(ballLog->collisions.size(), 1u);
    EXPECT_EQ(hullLog->collisions[0].gameObject(), ball);
    EXPECT_EQ(hullLog->collisions[0].rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_EQ(ballLog->collisions[0].gameObject(), &ship->gameObject());
    ASSERT_FALSE(ballLog->collisions[0].contacts.empty());
    EXPECT_GT(ballLog->collisions[0].contacts[0].point.z, 15.0f);
    EXPECT_GT(ball->GetComponent<Rigidbody>()->velocity().z, 0.0f) << "bounced off the hull";
}

TEST_F(AgentTest, TriggerChildOfAMovedShipSeesABodyComeAndGo) {
    NavMeshAgent* ship = SailingShip();
    GameObject* lookout = Spawn("lookout", {0, 0, 5}, &ship->transform());
    AddBox(lookout, {4, 4, 4}, true);
    auto* lookoutLog = lookout->AddComponent<ContactRecorder>();
    auto* ballLog = Ball({0, 0, 20}, Vector3::Zero())->AddComponent<ContactRecorder>();

    StepSeconds(1.5);  // the lookout has reached the ball (about 1.3 s)
    EXPECT_EQ(lookoutLog->triggers, std::vector<std::string>{"enter ball"});
    EXPECT_EQ(ballLog->triggers, std::vector<std::string>{"enter lookout"});

    StepSeconds(1);  // and left it behind (about 1.8 s)
    EXPECT_EQ(lookoutLog->triggers, (std::vector<std::string>{"enter ball", "exit ball"}));
}

}  // namespace
