/*
 * Checks which colliders a ray reports, with what distance, point and normal, and how a hit on a
 * child collider leads to its body. The fixture lays out one fixed scene with targets along +z and
 * +x, and the tests cast rays into it without stepping the simulation. The table covers single
 * casts with their limits and filters, and the last test covers the ordered list of hits.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "platform/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr int kFarLayer = 9;

// Along +z: a trigger gate at 3, a unit box tagged Near at 5, one tagged Far at 10 on its own
// layer. Along +x: a ship (tagged, with a body) whose hull is a child collider centred at 5.
class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        AddBox(Spawn("gate", {0, 0, 3}), Vector3::One(), true);
        GameObject* near = Spawn("near", {0, 0, 5});
        near->SetTag("Near");
        AddBox(near, Vector3::One());
        GameObject* far = Spawn("far", {0, 0, 10});
        far->SetTag("Far");
        far->SetLayer(kFarLayer);
        AddBox(far, Vector3::One());
        GameObject* ship = Spawn("ship", {5, 0, 0});
        ship->SetTag("Ship");
        // The body sits on the ship, which has no collider itself; the hull child supplies the
        // shape.
        AddBody(ship, false);
        AddBox(Spawn("hull", {5, 0, 0}, &ship->transform()), Vector3::One());
    }
};

struct RayCase {
    const char* name;
    Vector3 origin, direction;
    float maxDistance;
    int layerMask;
    QueryTriggers triggers;
    const char* object;  // expected hit object's name, or null for a miss
    // Measured from the origin to the near face, which for these unit boxes is half a metre before
    // the centre: 5 - 0.5 = 4.5 for the near one. Not read for a miss.
    float distance;
};

class RaycastCase : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCase, FindsTheNearestAcceptedCollider) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, hit, c.layerMask, c.triggers);
    // Ends the test on a mismatch, because the checks below read hit fields that a miss need not
    // have filled.
    ASSERT_EQ(found, c.object != nullptr);
    if (!found) return;
    EXPECT_EQ(hit.collider->gameObject().name(), c.object);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The direction is normalized because distances are in metres, not in multiples of its length:
    // {0, 0, 2} still gives 4.5 for the near box.
    EXPECT_TRUE(hit.point == c.origin + c.direction.Normalized() * c.distance) << hit.point;
    // Holds because the rays run straight along an axis into boxes that are not turned; a slanted
    // ray would not meet a face head-on.
    EXPECT_TRUE(hit.normal == -c.direction.Normalized()) << hit.normal;
}

constexpr int kAll = Physics::kAllLayers;
constexpr QueryTriggers kHit = QueryTriggers::Collide;
constexpr QueryTriggers kSkip = QueryTriggers::Ignore;

// From z = 5 the ray starts inside the near box, passes it over and meets the far one at 9.5 - 5 =
// 4.5. A limit of 4 stops short of the near face at 4.5. From z = -1000 that face is 1004.5 away.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastCase,
    ::testing::Values(
        RayCase{"triggers_hit_by_default", {0, 0, 0}, {0, 0, 1}, 100, kAll, kHit, "gate", 2.5f},
        RayCase{"triggers_ignored_on_request", {0, 0, 0}, {0, 0, 2}, 100, kAll, kSkip, "near", 4.5f},
        RayCase{"starting_inside_skips_that_collider", {0, 0, 5}, {0, 0, 1}, 100, kAll, kSkip, "far", 4.5f},
        RayCase{"layer_mask_leaves_out_layers", {0, 0, 0}, {0, 0, 1}, 100, 1 << kFarLayer, kHit, "far", 9.5f},
        RayCase{"max_distance_limits", {0, 0, 0}, {0, 0, 1}, 4, kAll, kSkip, nullptr, 0},
        RayCase{"infinite_reach", {0, 0, -1000}, {0, 0, 1}, Physics::kInfinity, kAll, kSkip, "near", 1004.5f},
        RayCase{"body_part", {0, 0, 0}, {1, 0, 0}, 100, kAll, kHit, "hull", 4.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RaycastTest, HitOnABodyPartNamesTheBody) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "hull");
    ASSERT_NE(hit.rigidbody, nullptr);
    // The collider belongs to the hull, but the hit's object and transform are those of the body
    // that carries it.
    EXPECT_EQ(hit.gameObject()->name(), "ship");
    EXPECT_TRUE(hit.transform()->gameObject().CompareTag("Ship"));
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    std::vector<std::string> tags;
    std::vector<float> distances;
    for (const RaycastHit& hit : Physics::RaycastAll({0, 0, 0}, {0, 0, 1})) {
        tags.push_back(hit.gameObject()->tag());
        distances.push_back(hit.distance);
    }
    // The gate comes first because triggers count by default, and it was given no tag. The ship
    // lies along +x, out of this ray's way.
    EXPECT_EQ(tags, (std::vector<std::string>{"Untagged", "Near", "Far"}));
    ASSERT_EQ(distances.size(), 3u);
    EXPECT_NEAR(distances[0], 2.5f, 1e-3f);
    EXPECT_NEAR(distances[1], 4.5f, 1e-3f);
    EXPECT_NEAR(distances[2], 9.5f, 1e-3f);
}

}  // namespace
