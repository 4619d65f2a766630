/*
 * Checks how StatusShipController turns a list of templates into the player's ship and how it
 * sinks that ship on death. The chosen name comes from AppSettings, the spawn happens once frames
 * run, and OnShipSpawned then tells followers such as ShipMove to initialise. Death arrives
 * through the OnDeath event of HealthPlayerController. Both events outlive a ship, so several
 * tests count subscriptions to show that removed objects leave none behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/HealthPlayerController.h"
#include "battle/ShipElementHolder.h"
#include "battle/ShipMove.h"
#include "battle/StatusShipController.h"
#include "foundation/AppSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "shell/ShipCoreController.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class SpawnShipTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        // Records each raise for the tests to compare. This subscription also adds one to the
        // event's count, so the tests that count compare with a baseline and not with zero.
        StatusShipController::S().OnShipSpawned.Subscribe([this](bool spawned) { raised.push_back(spawned); });
    }

    // A template named "t<index>" with a hull, whose ship data (when it has a name) sits on a
    // child, as the data may sit on the root or below it.
    static engine::Prefab Template(int index, std::optional<std::string> shipName) {
        // The lambda holds its own copy of the name, since the builder runs later, when the
        // template is spawned.
        return {"t" + std::to_string(index), [shipName](GameObject& root) {
                    root.transform().SetLocalPosition({0, 2, -1});
                    root.transform().SetLocalRotation(Quaternion::Euler(0, 0, 5));
                    root.AddComponent<ShipElementHolder>();
                    GameObject* hull = GameObject::Create("Hull", &root.transform());
                    hull->AddComponent<engine::BoxCollider>()->SetSize({10, 4, 30});
                    // With no name the template gets no ShipCoreController at all, which is a
                    // different case from data whose name doesn't match.
                    if (!shipName) return;
                    auto core = std::make_shared<ShipCore>();
                    core->ShipName = *shipName;
                    hull->AddComponent<ShipCoreController>()->shipCore = core;
                }};
    }

    // Call it after the current ship is set. The offset and the quarter turn let the pose test
    // tell local from world coordinates.
    static GameObject* ShipRoot(std::vector<engine::Prefab> templates) {
        GameObject* root = GameObject::Create("Ship");
        root->transform().SetPosition({10, 0, 0});
        root->transform().SetRotation(Quaternion::Euler(0, 90, 0));
        auto* rb = root->AddComponent<engine::Rigidbody>();
        rb->SetMass(1000);
        rb->SetUseGravity(false);
        root->AddComponent<StatusShipController>()->moldkitInGameShips = std::move(templates);
        return root;
    }

    // The names of the root's children.
    static std::vector<std::string> Spawned(const GameObject& root) {
        std::vector<std::string> names;
        for (engine::Transform* child : root.transform().children()) names.push_back(child->gameObject().name());
        return names;
    }

    std::vector<bool> raised;
};

// One list of templates, given by ship name, with the chosen name and the index that must be
// spawned; an empty optional stands for a template without ship data.
struct ChoiceCase {
    const char* name;
    std::vector<std::optional<std::string>> shipNames;
    std::string chosen;
    int expected;
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class SpawnChoiceTest : public SpawnShipTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(SpawnChoiceTest, SpawnsTheTemplateOfTheChosenShipOnce) {
    AppSettings::SetCurrentShip(GetParam().chosen);
    std::vector<engine::Prefab> templates;
    // The index becomes part of the template's name, so the spawned child's name tells which list
    // entry was taken even when two share a ship name.
    for (const auto& shipName : GetParam().shipNames)
        templates.push_back(Template(static_cast<int>(templates.size()), shipName));
    GameObject* root = ShipRoot(std::move(templates));
    EXPECT_FALSE(StatusShipController::S().IsSpawned);

    // The first frame is enough to spawn; the further two would reveal a second spawn or a second
    // event.
    engine->StepFrames(3);

    EXPECT_EQ(Spawned(*root), std::vector<std::string>{"t" + std::to_string(GetParam().expected) + "(Clone)"});
    EXPECT_TRUE(StatusShipController::S().IsSpawned);
    EXPECT_EQ(raised, std::vector<bool>{true});
}

// Names are compared exactly, including case, and the last match wins: corvette at 0 and 2 gives
// 2. When nothing matches, the first template is used, so "Corvette" at index 1 isn't taken for
// "corvette" and index 0 is spawned.
INSTANTIATE_TEST_SUITE_P(
    Templates, SpawnChoiceTest,
    ::testing::Values(ChoiceCase{"exact_name", {"shooner", "corvette", "drakar"}, "corvette", 1},
                      ChoiceCase{"case_differs", {"Corvette", "corvette"}, "corvette", 1},
                      ChoiceCase{"case_differs_only", {"shooner", "Corvette"}, "corvette", 0},
                      ChoiceCase{"last_match_wins", {"corvette", "shooner", "corvette", "drakar"}, "corvette", 2},
                      ChoiceCase{"none_matches", {"shooner", "drakar"}, "frigate", 0},
                      ChoiceCase{"no_ship_data_never_matches", {"drakar", std::nullopt}, "", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnShipTest, TheTemplateKeepsItsOwnPoseRelativeToTheRoot) {
    GameObject* root = ShipRoot({Template(0, "corvette")});
    engine->StepFrames(1);
    ASSERT_EQ(root->transform().childCount(), 1);
    const engine::Transform* ship = root->transform().GetChild(0);
    EXPECT_EQ(ship->localPosition(), Vector3(0, 2, -1));
    EXPECT_EQ(ship->localRotation(), Quaternion::Euler(0, 0, 5));
    // The root's yaw of 90 turns local +z into world +x, so the offset (0, 2, -1) becomes (-1, 2,
    // 0), and added to (10, 0, 0) that is (9, 2, 0).
    EXPECT_EQ(ship->position(), Vector3(9, 2, 0));
}

TEST_F(SpawnShipTest, AnEmptyListSpawnsNothingButTheShipStillSinks) {
    GameObject* root = ShipRoot({});
    engine->StepFrames(2);
    EXPECT_EQ(root->transform().childCount(), 0);
    EXPECT_FALSE(StatusShipController::S().IsSpawned);
    EXPECT_TRUE(raised.empty());
    // The sinking must not depend on a spawned model: the raise sets the drag at once, without
    // another frame.
    HealthPlayerController::S().OnDeath.Raise();
    EXPECT_FLOAT_EQ(root->GetComponent<engine::Rigidbody>()->drag(), 1.3f);
}

// Followers created before the spawn initialise on the event, those created after it at once;
// each holds one subscription while it lives.
TEST_F(SpawnShipTest, FollowersInitialiseOnceWhetherCreatedBeforeOrAfterTheSpawn) {
    auto& spawned = StatusShipController::S().OnShipSpawned;
    // The baseline is taken before any follower exists and already holds the fixture's own
    // subscription.
    const std::size_t others = spawned.Count();
    GameObject* root = ShipRoot({Template(0, "corvette")});
    auto* early = root->AddComponent<ShipMove>();
    EXPECT_FALSE(early->shipTransform);
    EXPECT_EQ(spawned.Count(), others + 1);

    engine->StepFrames(1);
    // The event reached the follower during the frame that spawned the ship.
    ASSERT_TRUE(early->shipTransform);
    EXPECT_EQ(early->shipTransform->name(), "t0(Clone)");

    auto* late = root->AddComponent<ShipMove>();
    // No frame is stepped between adding this follower and the check. The event has already been
    // raised, so a follower that merely waited for it would stay without a model.
    ASSERT_TRUE(late->shipTransform);
    EXPECT_EQ(late->shipTransform->name(), "t0(Clone)");
    EXPECT_EQ(spawned.Count(), others + 2);

    engine::Destroy(late);
    engine->StepFrames(1);
    // Removing the component alone, with its ship still there, must release its subscription. One
    // left behind would call into a destroyed object at the next raise.
    EXPECT_EQ(spawned.Count(), others + 1);
    EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(SpawnShipTest, RemovingTheShipRootEndsTheSpawnAndItsSubscriptions) {
    GameObject* root = ShipRoot({Template(0, "corvette")});
    root->AddComponent<ShipMove>();
    // ShipMove has already subscribed at this point, so one is taken off to get the count without
    // it.
    const std::size_t others = StatusShipController::S().OnShipSpawned.Count() - 1;
    engine->StepFrames(1);
    ASSERT_TRUE(StatusShipController::S().IsSpawned);
    ASSERT_EQ(HealthPlayerController::S().OnDeath.Count(), 1u);

    engine::Destroy(root);
    engine->StepFrames(1);
    // The flag is read through the singleton after its ship is gone, so it must fall back to false
    // and not keep the old spawn.
    EXPECT_FALSE(StatusShipController::S().IsSpawned);
    EXPECT_EQ(HealthPlayerController::S().OnDeath.Count(), 0u);
    EXPECT_EQ(StatusShipController::S().OnShipSpawned.Count(), others);
}

TEST_F(SpawnShipTest, DeathSinksTheShipOnlyOnce) {
    GameObject* root = ShipRoot({Template(0, "corvette")});
    auto* rb = root->GetComponent<engine::Rigidbody>();
    // Without angular drag the tumble isn't slowed before it is measured.
    rb->SetAngularDrag(0);
    engine->StepFrames(1, 0.02);
    auto* status = root->GetComponent<StatusShipController>();
    ASSERT_FALSE(status->IsDrown());

    HealthPlayerController::S().OnDeath.Raise();
    // The drag is set by the raise itself, but the tumble needs a physics step to show as angular
    // velocity.
    engine->StepFrames(1, 0.02);
    EXPECT_TRUE(status->IsDrown());
    EXPECT_FLOAT_EQ(rb->drag(), 1.3f);
    EXPECT_GT(rb->angularVelocity().Magnitude(), 0.01f) << "one random tumble";

    // Both effects of the first death are overwritten, drag with 0.5 and spin with zero, so a
    // second sinking would show in either of them.
    rb->SetDrag(0.5f);
    rb->SetAngularVelocity({});
    HealthPlayerController::S().OnDeath.Raise();
    engine->StepFrames(1, 0.02);
    EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
    EXPECT_EQ(rb->angularVelocity(), Vector3::Zero());
}

}  // namespace
