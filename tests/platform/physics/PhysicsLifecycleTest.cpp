/*
 * Changes objects while the simulation is running and checks that bodies, colliders, messages and
 * ray queries keep up. The scenes move transforms by hand, destroy a body from within its own
 * collision message, switch a collider off and on, and add or remove a Rigidbody. Steps and
 * queries alternate, because some changes must show in a query before the next step and others
 * must survive that step. HitsSomethingDown does most of the looking.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

// Whether a ray straight down from `from`, past triggers, first meets the named object.
bool HitsSomethingDown(Vector3 from, const char* name) {
    RaycastHit hit;
    return Physics::Raycast(from, Vector3::Down(), 100, hit, Physics::kAllLayers, QueryTriggers::Ignore) &&
           hit.collider->gameObject().name() == name;
}

// The transform is set between two steps, so the next step must start from the new place instead
// of writing the body's old pose back over it.
TEST_F(PhysicsTest, MovingTheTransformByHandTeleportsTheBody) {
    GameObject* o = Spawn("body", {0, 0, 0});
    AddBox(o, Vector3::One());
    Rigidbody* rb = AddBody(o, false);
    rb->SetVelocity({1, 0, 0});
    StepFixed(1);

    o->transform().SetPosition({10, 0, 0});
    EXPECT_TRUE(HitsSomethingDown({10, 5, 0}, "body")) << "queries see the new place at once";
    StepFixed(1);
    // The teleported body still moves at 1 m/s: 10 + 1 * 0.02 = 10.02.
    EXPECT_NEAR(o->transform().position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(rb->position().x, 10.02f, 1e-4f);
    EXPECT_TRUE(rb->velocity() == Vector3(1, 0, 0)) << "velocity is kept";
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformIntoATrigger) {
    GameObject* gate = Spawn("gate", {0, 0, 0});
    AddBox(gate, {2, 2, 2}, true);
    auto* gateLog = gate->AddComponent<ContactRecorder>();
    GameObject* lift = Spawn("lift", {0, -5, 0});
    AddBox(lift, Vector3::One());
    // Gravity stays switched on, so the ten steps below show that a kinematic body ignores it.
    AddBody(lift)->SetIsKinematic(true);

    StepFixed(10);
    EXPECT_EQ(lift->transform().position(), Vector3(0, -5, 0)) << "gravity leaves kinematic bodies alone";
    // The lift's top was at y = -4.5, well under the gate's bottom at -1, so the enter message can
    // come from this move alone.
    lift->transform().SetPosition({0, 0, 0});
    StepFixed(1);
    EXPECT_EQ(gateLog->triggers, std::vector<std::string>{"enter lift"});
}

TEST_F(PhysicsTest, DestroyingABodyMidSimulationLeavesTheWorldSafe) {
    GameObject* ground = Spawn("ground", {0, 0, 0});
    AddBox(ground, {4, 1, 4});
    GameObject* zone = Spawn("zone", {0, 1.5f, 0});
    AddBox(zone, {3, 3, 3}, true);
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    // The box starts inside the zone, which spans y = 0 to 3, so it enters without having to move.
    // Its bottom is 1 m above the ground's top, about 0.45 s of falling.
    GameObject* box = Spawn("box", {0, 2, 0});
    AddBox(box, Vector3::One());
    AddBody(box);
    // Destroys the receiving object while its collision message is being delivered, the moment
    // when the physics code is most likely to be still using it.
    box->AddComponent<ContactRecorder>()->onCollision = [](ContactRecorder& r) { Destroy(&r.gameObject()); };

    StepFixed(50);
    EXPECT_EQ(GameObject::Find("box"), nullptr);
    // The box never leaves the zone by moving, so the exit message must come from its destruction.
    EXPECT_EQ(zoneLog->triggers, (std::vector<std::string>{"enter box", "exit box"}));
    EXPECT_TRUE(HitsSomethingDown({0, 5, 0}, "ground"));
    // Steps again after the removal, so anything still pointing at the box would be used here.
    StepFixed(10);
}

TEST_F(PhysicsTest, DisabledColliderLeavesAndComesBack) {
    GameObject* ground = Spawn("ground", {0, 0, 0});
    BoxCollider* box = AddBox(ground, {4, 1, 4});
    GameObject* ball = Spawn("ball", {0, 1, 0});
    ball->AddComponent<SphereCollider>();
    AddBody(ball);
    StepFixed(20);

    box->SetEnabled(false);
    // The ray goes down at x = z = 1.5, over the slab's corner, so that the ball in the middle
    // cannot be what it meets.
    EXPECT_FALSE(HitsSomethingDown({1.5f, 5, 1.5f}, "ground"));
    // 0.8 s of free fall is over 3 m, enough to carry the ball from about y = 1 to below zero.
    StepFixed(40);
    EXPECT_LT(ball->transform().position().y, 0.0f) << "nothing holds the ball up";

    box->SetEnabled(true);
    EXPECT_TRUE(HitsSomethingDown({1.5f, 5, 1.5f}, "ground"));
}

TEST_F(PhysicsTest, RigidbodyAddedAtRunTimeTakesOverExistingColliders) {
    GameObject* crate = Spawn("crate", {0, 10, 0});
    AddBox(crate, Vector3::One());
    // The lid spans y = 10.4 to 10.6 and the crate's top is at 10.5, so a ray from above meets the
    // lid first.
    AddBox(Spawn("lid", {0, 10.5f, 0}, &crate->transform()), {1, 0.2f, 1});
    StepFixed(5);
    EXPECT_EQ(crate->transform().position(), Vector3(0, 10, 0)) << "static until it has a body";

    Rigidbody* rb = AddBody(crate);
    StepFixed(25);
    // Half a second of falling takes the crate down about 1.3 m, to roughly 8.7.
    EXPECT_LT(crate->transform().position().y, 9.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::Down(), 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "lid");
    // The lid has no body of its own: its collider must have passed to the body added on its
    // parent.
    EXPECT_EQ(hit.rigidbody, rb);

    Destroy(rb);
    StepFixed(1);
    // The height is read one step after the removal, so movement in the step that drops the body
    // does not count. From then on it must not change at all.
    const float y = crate->transform().position().y;
    StepFixed(10);
    EXPECT_EQ(crate->transform().position().y, y) << "static again without its body";
}

}  // namespace

// A body without colliders flies as one with them would (nothing is near either), a query runs
// while it is in the air, and it lands once it is given a collider.
TEST_F(PhysicsTest, ABodyWithoutCollidersMovesLikeOneWithThemUntilItGetsOne) {
    GameObject* ground = Spawn("ground", {0, -20, 0});
    AddBox(ground, {1000, 1, 1000});
    std::vector<GameObject*> flyers;
    for (const bool solid : {false, true}) {
        // The two start 100 m apart, so they cannot touch each other.
        GameObject* o = Spawn(solid ? "solid" : "bare", {solid ? 50.0f : -50.0f, 10, 0});
        if (solid) o->AddComponent<SphereCollider>()->SetRadius(0.5f);
        Rigidbody* rb = AddBody(o);
        rb->SetDrag(0.3f);
        rb->SetAngularDrag(0.1f);
        rb->SetVelocity({0, 6, 4});
        rb->SetAngularVelocity({0, 1.5f, 0});
        flyers.push_back(o);
    }
    for (int frame = 0; frame < 40; ++frame) {
        StepFixed(1);
        // The ray starts 1 m above the bare body and would hit a collider there. It meets the
        // ground instead, and the query must not disturb the flight.
        EXPECT_FALSE(HitsSomethingDown(flyers[0]->transform().position() + Vector3{0, 1, 0}, "bare"));
    }
    // These are references, so the checks after the later steps read the new positions through
    // them.
    const Transform& bare = flyers[0]->transform();
    const Transform& solid = flyers[1]->transform();
    EXPECT_NEAR(bare.position().x, -50, 1e-4f);
    EXPECT_NEAR(bare.position().y, solid.position().y, 1e-4f);
    EXPECT_NEAR(bare.position().z, solid.position().z, 1e-4f);
    // After 0.8 s at 4 m/s, slowed by drag, z is about 2.8.
    EXPECT_GT(bare.position().z, 2.5f) << "it flew";
    EXPECT_NEAR(Quaternion::Angle(bare.rotation(), solid.rotation()), 0, 1e-2f);
    EXPECT_GT(Quaternion::Angle(bare.rotation(), Quaternion::Identity()), 30.0f) << "it turned";

    // The collider arrives in mid-air and has to take part in collisions from the body's current
    // place.
    flyers[0]->AddComponent<SphereCollider>()->SetRadius(0.5f);
    StepFixed(200);
    EXPECT_NEAR(bare.position().y, solid.position().y, 0.05f);
    // The ground's top is at -20 + 0.5 = -19.5, and the sphere's radius of 0.5 puts its centre at
    // -19.
    EXPECT_NEAR(bare.position().y, -19, 0.1f) << "both rest on the ground";
}
