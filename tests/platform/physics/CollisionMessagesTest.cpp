/*
 * Runs physics steps on small scenes, then compares the messages that ContactRecorder components
 * wrote down with where the bodies ended up. A box dropped on a bodiless slab covers collisions
 * and the layer matrix; a ball flying through a gate covers triggers. The recorders are attached
 * before the first step, so no early contact goes unrecorded.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

struct Drop {
    GameObject* ground;
    GameObject* box;
    ContactRecorder* groundLog;
    ContactRecorder* boxLog;
};

// A unit box 1.5 m above a static slab whose top is at y = 0.5.
Drop DropBoxOnSlab() {
    GameObject* ground = Spawn("ground", {0, 0, 0});
    AddBox(ground, {4, 1, 4});
    GameObject* box = Spawn("box", {0, 2.5f, 0});
    AddBox(box, Vector3::One());
    AddBody(box);
    return {ground, box, ground->AddComponent<ContactRecorder>(), box->AddComponent<ContactRecorder>()};
}

TEST_F(PhysicsTest, DroppedBoxComesToRestOnStaticBoxAndBothHearOnce) {
    const Drop d = DropBoxOnSlab();
    // Three seconds: the fall takes about 0.55 s, and the rest lets the box settle. Its long stay
    // on the slab must not count as entering again.
    StepFixed(150);

    EXPECT_NEAR(d.box->transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(d.box->GetComponent<Rigidbody>()->velocity().Magnitude(), 0.0f, 0.05f);
    ASSERT_EQ(d.boxLog->collisions.size(), 1u);
    ASSERT_EQ(d.groundLog->collisions.size(), 1u);

    const Collision& toBox = d.boxLog->collisions[0];
    EXPECT_EQ(toBox.gameObject(), d.ground);
    // The slab has no Rigidbody, so the collision names its object but no body.
    EXPECT_EQ(toBox.rigidbody, nullptr);
    // The velocity is the other object's minus the receiver's. A 1.5 m fall ends at sqrt(2 * 9.81
    // * 1.5), about 5.4 m/s, so the box is told about +5.4 and the ground about -5.4.
    EXPECT_GT(toBox.relativeVelocity.y, 4.0f) << "the ground comes up at the falling box";
    ASSERT_FALSE(toBox.contacts.empty());
    // The normal points towards the receiver: up for the box, down for the slab.
    EXPECT_TRUE(toBox.contacts[0].normal == Vector3::Up()) << toBox.contacts[0].normal;
    EXPECT_NEAR(toBox.contacts[0].point.y, 0.5f, 0.05f);

    const Collision& toGround = d.groundLog->collisions[0];
    EXPECT_EQ(toGround.gameObject(), d.box);
    EXPECT_EQ(toGround.rigidbody, d.box->GetComponent<Rigidbody>());
    EXPECT_LT(toGround.relativeVelocity.y, -4.0f);
    EXPECT_TRUE(toGround.contacts[0].normal == Vector3::Down());
}

TEST_F(PhysicsTest, BodyPassingThroughTriggerEntersAndExitsOnce) {
    GameObject* gate = Spawn("gate", {0, 0, 0});
    AddBox(gate, {2, 2, 2}, true);
    auto* gateLog = gate->AddComponent<ContactRecorder>();
    // Starts clear of the gate, which spans x = -1 to 1, and ends clear of it at x = 5.
    GameObject* ball = Spawn("ball", {-5, 0, 0});
    ball->AddComponent<SphereCollider>();
    Rigidbody* rb = AddBody(ball, false);
    rb->SetVelocity({10, 0, 0});
    auto* ballLog = ball->AddComponent<ContactRecorder>();

    StepFixed(50);  // ten metres: in and out again
    EXPECT_EQ(gateLog->triggers, (std::vector<std::string>{"enter ball", "exit ball"}));
    EXPECT_EQ(ballLog->triggers, (std::vector<std::string>{"enter gate", "exit gate"}));
    EXPECT_TRUE(gateLog->collisions.empty());
    EXPECT_TRUE(rb->velocity() == Vector3(10, 0, 0)) << "a trigger does not push";
}

class LayerMatrixCase : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LayerMatrixCase, IgnoredLayersPassThrough) {
    const bool ignore = GetParam();
    // Written for false as well, so neither case leans on what the matrix held before. Reading it
    // back with the layers swapped shows that the pair has no order.
    Physics::IgnoreLayerCollision(8, 9, ignore);
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(9, 8), ignore);
    const Drop d = DropBoxOnSlab();
    // The colliders already exist here, so a layer set afterwards must still count in the next
    // step.
    d.ground->SetLayer(8);
    d.box->SetLayer(9);

    StepFixed(100);
    EXPECT_EQ(d.boxLog->collisions.size(), ignore ? 0u : 1u);
    // Two seconds of free fall is nearly 20 m, while a box held by the slab stays near y = 1.
    EXPECT_EQ(d.box->transform().position().y < 0, ignore);
}

INSTANTIATE_TEST_SUITE_P(Matrix, LayerMatrixCase, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ignored" : "colliding"; });

}  // namespace
