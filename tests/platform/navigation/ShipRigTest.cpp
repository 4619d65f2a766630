/*
 * Checks agents on objects whose hierarchy or active state changes. One test swaps parent and
 * child while keeping world poses, then lets the new parent's agent carry the old one. The other
 * checks that lookups by type and by tag leave out what is disabled or inactive.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AgentTestScene.h"
#include "platform/core/World.h"

using namespace engine;
using namespace navigation_test;

namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};
// Uses world values, including lossyScale, so poses can be compared across a change of parent.
Pose WorldPose(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }
void ExpectSamePose(const Pose& a, const Pose& b) {
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.scale, b.scale);
}

// An enemy swaps places with its gun group ("LG" becomes the parent) and the group's agent then
// carries the hull.
TEST_F(AgentTest, SwappedParentKeepsWorldPosesAndTheNewParentsAgentCarriesTheChild) {
    NavMeshAgent* shipAgent = SpawnAgent("ship", {10, 0, 5}, 30);
    Transform& ship = shipAgent->transform();
    ship.SetLocalScale({2, 2, 2});
    GameObject* lg = GameObject::Create("LG", &ship);
    lg->transform().SetLocalPosition({3, 1, 0});
    lg->transform().SetLocalEulerAngles({0, 90, 0});
    auto* lgAgent = lg->AddComponent<NavMeshAgent>();
    const Pose shipPose = WorldPose(ship), lgPose = WorldPose(lg->transform());

    // The group has to be detached first, because the ship cannot become the child of its own
    // child.
    lg->transform().SetParent(nullptr, true);
    ship.SetParent(&lg->transform(), true);
    ExpectSamePose(WorldPose(ship), shipPose);
    ExpectSamePose(WorldPose(lg->transform()), lgPose);

    shipAgent->ResetPath();
    // With the ship's own agent off, its movement can come only from its new parent.
    shipAgent->SetEnabled(false);
    ASSERT_TRUE(lgAgent->SetDestination({100, 0, 100}));
    const Vector3 offset = ship.position() - lg->transform().position();
    StepSeconds(2);
    EXPECT_GT(lgAgent->velocity().Magnitude(), 0.0f);
    // The group turns as it sails and swings the ship around, so only the length of the offset
    // stays the same.
    EXPECT_NEAR((ship.position() - lg->transform().position()).Magnitude(), offset.Magnitude(), 1e-3f);
}

TEST_F(AgentTest, LookupsSkipDisabledAgentsAndInactiveObjects) {
    NavMeshAgent* afloat = SpawnAgent("a", Vector3::Zero());
    SpawnAgent("b", Vector3::Zero())->SetEnabled(false);
    NavMeshAgent* hidden = SpawnAgent("c", Vector3::Zero());
    // The hidden object gets the tag too, so only its inactive state can keep it out of the tag
    // search.
    for (NavMeshAgent* agent : {afloat, hidden}) agent->gameObject().SetTag("Enemy");
    hidden->gameObject().SetActive(false);

    EXPECT_EQ(FindObjectsOfType<NavMeshAgent>(), std::vector<NavMeshAgent*>{afloat});
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy"), std::vector<GameObject*>{&afloat->gameObject()});
}

}  // namespace
