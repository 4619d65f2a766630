/*
 * Compares the motion of rigid bodies with values worked out by hand. The parameterized test
 * pushes a sphere at rest in one way, checks that nothing changes at once, then steps and compares
 * the linear and angular velocity. The other tests run many steps to pin down the sense of
 * rotation, the order in which gravity changes speed and place, and the drag formula. The expected
 * values rest on kDt being the step that StepFixed uses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kDt = 0.02f;
constexpr float kMass = 2.0f;
constexpr float kRadius = 0.5f;
// 0.4 * 2 * 0.5 * 0.5 = 0.2, so an angular impulse of 1 gives 5 rad/s.
constexpr float kInertia = 0.4f * kMass * kRadius * kRadius;  // solid sphere

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual;
}

// A weightless sphere without drag at the origin, turned a quarter right so its local axes
// differ from the world's (local forward is world right).
Rigidbody* FreeSphere() {
    GameObject* o = GameObject::Create("ball");
    o->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    o->AddComponent<SphereCollider>()->SetRadius(kRadius);
    auto* rb = o->AddComponent<Rigidbody>();
    // The mass and radius must match the constants above, from which the expected values are
    // computed.
    rb->SetMass(kMass);
    rb->SetUseGravity(false);
    // Even an angular drag of 0.05 would take about 0.005 off a spin of 5 rad/s in one step, far
    // more than the tolerance of 1e-4.
    rb->SetAngularDrag(0);
    return rb;
}

struct PushCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*push)(Rigidbody&);
    Vector3 linear;   // velocity change after one step
    Vector3 angular;  // angular velocity change after one step
};

class OneStepPush : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(OneStepPush, ChangesVelocityByTheModesLaw) {
    Rigidbody* rb = FreeSphere();
    GetParam().push(*rb);
    // This holds for impulses and velocity changes too: they are stored until the step applies
    // them.
    EXPECT_EQ(rb->velocity(), Vector3::Zero()) << "forces wait for the physics step";
    StepFixed(1);
    // The sphere starts at rest, so the change in velocity is the velocity itself.
    ExpectNear(rb->velocity(), GetParam().linear, 1e-4f);
    ExpectNear(rb->angularVelocity(), GetParam().angular, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, OneStepPush,
    ::testing::Values(PushCase{"force",
                               [](Rigidbody& rb) {
                                   // The default mode is a force that lasts for one step: 4 * 0.02
                                   // / 2 = 0.04 m/s.
                                   rb.AddForce({0, 0, 4});
                               },
                               {0, 0, 4 * kDt / kMass},
                               {}},
                      PushCase{"acceleration",
                               [](Rigidbody& rb) {
                                   // The mass drops out: 4 * 0.02 = 0.08 m/s.
                                   rb.AddForce({0, 0, 4}, ForceMode::Acceleration);
                               },
                               {0, 0, 4 * kDt},
                               {}},
                      PushCase{"impulse",
                               [](Rigidbody& rb) {
                                   // The step length drops out instead: 4 / 2 = 2 m/s.
                                   rb.AddForce({0, 0, 4}, ForceMode::Impulse);
                               },
                               {0, 0, 4 / kMass},
                               {}},
                      PushCase{"velocity_change",
                               [](Rigidbody& rb) {
                                   // Neither mass nor step length counts, so the full 4 m/s
                                   // arrives.
                                   rb.AddForce({0, 0, 4}, ForceMode::VelocityChange);
                               },
                               {0, 0, 4},
                               {}},
                      PushCase{"forces_add_up",
                               [](Rigidbody& rb) {
                                   // Pushes of different modes before one step must add up, each
                                   // by its own law: 4 m/s along z and 2 / 2 = 1 m/s along y.
                                   rb.AddForce({0, 0, 4}, ForceMode::VelocityChange);
                                   rb.AddForce({0, 2, 0}, ForceMode::Impulse);
                               },
                               {0, 2 / kMass, 4},
                               {}},
                      PushCase{"relative_force_uses_local_axes",
                               [](Rigidbody& rb) {
                                   // The sphere is turned a quarter right, so a push along local z
                                   // comes out along world x.
                                   rb.AddRelativeForce({0, 0, 4}, ForceMode::Impulse);
                               },
                               {4 / kMass, 0, 0},
                               {}},
                      PushCase{"torque",
                               [](Rigidbody& rb) {
                                   // Inertia takes the place of mass: 0.02 / 0.2 = 0.1 rad/s.
                                   rb.AddTorque({0, 1, 0});
                               },
                               {},
                               {0, kDt / kInertia, 0}},
                      PushCase{"torque_acceleration",
                               [](Rigidbody& rb) {
                                   rb.AddTorque({0, 1, 0}, ForceMode::Acceleration);
                               },
                               {},
                               {0, kDt, 0}},
                      PushCase{"torque_impulse",
                               [](Rigidbody& rb) {
                                   rb.AddTorque({0, 1, 0}, ForceMode::Impulse);
                               },
                               {},
                               {0, 1 / kInertia, 0}},
                      PushCase{"torque_velocity_change",
                               [](Rigidbody& rb) {
                                   rb.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
                               },
                               {},
                               {0, 1, 0}},
                      PushCase{"relative_torque_uses_local_axes",
                               [](Rigidbody& rb) {
                                   // Local z is world x here, so the spin of 5 rad/s is about the
                                   // world's x axis.
                                   rb.AddRelativeTorque({0, 0, 1}, ForceMode::Impulse);
                               },
                               {},
                               {1 / kInertia, 0, 0}},
                      // Pushing the front point to the right yaws right: r x F = forward x right = up.
                      PushCase{"force_at_position_also_turns",
                               [](Rigidbody& rb) {
                                   // The point is given in world space, 1 m from the centre and so
                                   // outside the sphere of radius 0.5. The push moves the body as
                                   // if it went through the centre, 1 / 2 = 0.5 m/s, and adds a
                                   // spin of 1 / 0.2 = 5 rad/s.
                                   rb.AddForceAtPosition({1, 0, 0}, rb.worldCenterOfMass() + Vector3{0, 0, 1},
                                                         ForceMode::Impulse);
                               },
                               {1 / kMass, 0, 0},
                               {0, 1 / kInertia, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, PositiveYawTurnsForwardTowardsRight) {
    Rigidbody* rb = FreeSphere();
    // Undoes the quarter turn that FreeSphere gives, so that forward starts as world forward.
    rb->transform().SetRotation(Quaternion::Identity());
    rb->SetAngularVelocity({0, 0.5f * 3.14159265f, 0});  // a quarter turn a second
    StepFixed(50);
    EXPECT_TRUE(rb->transform().forward() == Vector3::Right()) << rb->transform().forward();
    // The transform and the body are checked separately, since the step has to leave both with the
    // same rotation.
    EXPECT_TRUE(rb->rotation() == Quaternion::Euler(0, 90, 0)) << rb->rotation();
}

TEST_F(PhysicsTest, FreeFallFollowsGravityStepByStep) {
    GameObject* falling = Spawn("falling", {0, 100, 0});
    AddBox(falling, Vector3::One());
    Rigidbody* rb = AddBody(falling);
    GameObject* floating = Spawn("floating", {10, 100, 0});
    AddBox(floating, Vector3::One());
    Rigidbody* weightless = AddBody(floating, false);

    StepFixed(50);
    // Each step adds g*dt to the velocity, then moves by the new velocity.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 50 * kDt, 1e-3f);
    // With the speed changed first, the falls add up to 1 + 2 + ... + 50 = 1275 times g*dt*dt,
    // about 5.003 m. The textbook g*t*t/2 gives 4.905 m, so the tolerance tells the two apart.
    EXPECT_NEAR(falling->transform().position().y, 100 - 9.81f * kDt * kDt * (50 * 51 / 2), 1e-3f);
    EXPECT_EQ(weightless->velocity(), Vector3::Zero());
    // Compared exactly: without gravity or a push the body must not drift at all.
    EXPECT_EQ(floating->transform().position(), Vector3(10, 100, 0));
}

TEST_F(PhysicsTest, DragScalesVelocityEveryStep) {
    struct DragCase {
        float drag, angularDrag;
        Rigidbody* rb = nullptr;
    };
    // The body pointers stay null here and are filled in by the loop below, which therefore takes
    // the cases by reference.
    std::vector<DragCase> cases{{0.5f, 0.2f}, {2, 1}, {10, 5}};
    float x = 0;
    for (DragCase& c : cases) {
        // Places the bodies at x = 20, 40 and 60, far enough apart that they do not meet: even
        // without drag none would move more than 1.5 m.
        GameObject* o = Spawn("body", {x += 20, 0, 0});
        AddBox(o, Vector3::One());
        c.rb = AddBody(o, false);
        c.rb->SetDrag(c.drag);
        c.rb->SetAngularDrag(c.angularDrag);
        c.rb->SetVelocity({3, 0, 0});
        c.rb->SetAngularVelocity({0, 2, 0});
    }
    const int steps = 25;
    StepFixed(steps);
    for (const DragCase& c : cases) {
        // A step divides the velocity by 1 + drag * dt. With a drag of 2 that is 1.04, and 25
        // steps leave 0.375 of the 3 m/s, about 1.125. Multiplying by 1 - drag * dt instead would
        // leave about 1.081, which the tolerance rejects.
        const float linear = std::pow(1.0f / (1.0f + c.drag * kDt), static_cast<float>(steps));
        const float angular = std::pow(1.0f / (1.0f + c.angularDrag * kDt), static_cast<float>(steps));
        ExpectNear(c.rb->velocity(), {3 * linear, 0, 0}, 1e-4f);
        // Angular drag follows the same law with its own factor: a drag of 1 leaves 1 / 1.02^25,
        // about 0.61, of the 2 rad/s.
        ExpectNear(c.rb->angularVelocity(), {0, 2 * angular, 0}, 1e-4f);
    }
}

}  // namespace
