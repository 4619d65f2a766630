/*
 * Checks that ray queries see colliders where their transforms are now, whether these were moved
 * by hand, through a parent or by the simulation. The parameterized test steps once, moves a
 * static post in one of several ways, and queries before and after another step. Two more tests
 * follow a trigger carried by a falling body and a crate that the solver pushes out of a floor.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsTestScene.h"
#include "platform/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

// The name of what a ray straight down through (x, ·, z) meets first, triggers included, or "".
std::string Below(float x, float z, float height = 5) {
    RaycastHit hit;
    return Physics::Raycast({x, height, z}, Vector3::Down(), 100, hit) ? hit.collider->gameObject().name()
                                                                       : "";
}

// A static post at (0, 0, 10) on a stand at the origin, and an empty cart at (-5, 0, 0).
struct PoseCase {
    const char* name;
    // Called with references to the live transforms, so a case may change the post, its parent or
    // its parentage.
    std::function<void(Transform& post, Transform& stand, Transform& cart)> move;
    float x, z;  // where the post stands afterwards
};

class QueryPoseCase : public PhysicsTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(QueryPoseCase, AQueryAfterAMoveSeesThePostAtItsNewPlace) {
    GameObject* stand = Spawn("stand", {0, 0, 0});
    GameObject* post = Spawn("post", {0, 0, 10}, &stand->transform());
    AddBox(post, Vector3::One());
    GameObject* cart = Spawn("cart", {-5, 0, 0});
    // The step and the query below let physics take in the post's first place. The query after the
    // move then has to notice a change instead of seeing the post for the first time.
    StepFixed(1);
    ASSERT_EQ(Below(0, 10), "post");

    const PoseCase& c = GetParam();
    c.move(post->transform(), stand->transform(), cart->transform());
    EXPECT_EQ(Below(c.x, c.z), "post");
    // A post that ends where it began must still be found there, so moved_and_back skips this
    // check.
    if (c.x != 0 || c.z != 10) {
        EXPECT_EQ(Below(0, 10), "") << "nothing is left at the old place";
    }
    // A step must not bring back the pose that physics held before the move.
    StepFixed(1);
    EXPECT_EQ(Below(c.x, c.z), "post") << "and the step keeps it there";
}

INSTANTIATE_TEST_SUITE_P(Moves, QueryPoseCase,
                         ::testing::Values(PoseCase{"moved",
                                                    [](Transform& post, Transform&, Transform&) {
                                                        post.SetPosition({5, 0, 10});
                                                    },
                                                    5, 10},
                                           PoseCase{"moved_locally",
                                                    [](Transform& post, Transform&, Transform&) {
                                                        // The stand is at the origin and not turned, so
                                                        // local and world positions agree here.
                                                        post.SetLocalPosition({0, 0, 20});
                                                    },
                                                    0, 20},
                                           PoseCase{"moved_and_back",
                                                    [](Transform& post, Transform&, Transform&) {
                                                        post.SetPosition({5, 0, 10});
                                                        // This query makes physics take in the first move,
                                                        // so the move back has to be noticed as well. A
                                                        // failed ASSERT leaves just this lambda, and the
                                                        // test body goes on.
                                                        ASSERT_EQ(Below(5, 10), "post");
                                                        post.SetPosition({0, 0, 10});
                                                    },
                                                    0, 10},
                                           PoseCase{"parent_moved",
                                                    [](Transform&, Transform& stand, Transform&) {
                                                        // The post keeps its local (0, 0, 10), so its world
                                                        // place becomes (5, 0, 10) although its own
                                                        // transform was not touched.
                                                        stand.SetPosition({5, 0, 0});
                                                    },
                                                    5, 10},
                                           PoseCase{"parent_turned",
                                                    [](Transform&, Transform& stand, Transform&) {
                                                        // A quarter turn about y takes forward to right,
                                                        // which swings the post from (0, 0, 10) to (10, 0,
                                                        // 0).
                                                        stand.SetRotation(Quaternion::Euler(0, 90, 0));
                                                    },
                                                    10, 0},
                                           PoseCase{"new_parent",
                                                    [](Transform& post, Transform&, Transform& cart) {
                                                        // With false the local position is kept rather than
                                                        // the world one: the cart's (-5, 0, 0) plus (0, 0,
                                                        // 10) gives (-5, 0, 10).
                                                        post.SetParent(&cart, false);
                                                    },
                                                    -5, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ATriggerRidingAFallingBodyIsFoundWhereTheBodyIsNow) {
    GameObject* raft = Spawn("raft", {0, 10, 0});
    AddBox(raft, {4, 0.5f, 4});
    AddBody(raft);
    // A trigger on a child: it has no body of its own and moves because the raft falls.
    AddBox(Spawn("flag", {0, 11, 0}, &raft->transform()), {0.5f, 1, 0.5f}, true);
    for (int step = 0; step < 25; ++step) {
        StepFixed(1);
        // The flag's centre is 1 m above the raft's and its half height is 0.5, so its top is 1.5
        // above the raft's centre.
        const float top = raft->transform().position().y + 1.5f;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::Down(), 100, hit)) << "step " << step;
        EXPECT_EQ(hit.collider->gameObject().name(), "flag");
        // Even the first step falls 9.81 * 0.02 * 0.02, about 0.004 m. That exceeds the tolerance,
        // so a pose one step old would fail from the start.
        EXPECT_NEAR(hit.distance, 20 - top, 1e-3f) << "step " << step;
    }
}

// A step that pushes a body out of a deep overlap moves it farther than Bullet's bounds of it
// from within the step reach: queries after the step still find it.
TEST_F(PhysicsTest, ABodyPushedOutOfTheFloorIsFoundWhereTheStepLeftIt) {
    // The floor's top is at y = 0. The crate below starts from -1.2 to -0.2, wholly inside it.
    AddBox(Spawn("floor", {0, -2, 0}), {10, 4, 10});
    GameObject* crate = Spawn("crate", {0, -0.7f, 0});
    AddBox(crate, Vector3::One());
    // Without gravity, any movement comes from the overlap being resolved.
    AddBody(crate, false);
    StepFixed(1);
    const float top = crate->transform().position().y + 0.5f;
    ASSERT_GT(top, 0.0f) << "the step lifted the crate's top out of the floor";
    RaycastHit hit;
    // A level ray 2 cm under the crate's new top. The crate's starting place reached no higher
    // than y = -0.2, so a query still using it would find nothing at this height.
    ASSERT_TRUE(Physics::Raycast({-5, top - 0.02f, 0}, Vector3::Right(), 10, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "crate");
}

}  // namespace
