#include <gtest/gtest.h>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/core/World.h"
#include "EnemyShipFixture.h"

namespace {

// Frames of a thousandth of a second: the side ray runs every 101 frames while the ship hardly
// moves or turns.
constexpr double kShortFrame = 0.001;
constexpr int kRayFrames = 101;

class EnemyWaitTest : public EnemyShipFixture {};

TEST_F(EnemyWaitTest, ShipTouchedByAnotherStopsWhileItIsCloseAndCruisesOnWhenItIsClear) {
    Player({0, 0, -600});
    EnemyShip* ship = Ship(1, {0, 0, 0});
    auto* agent = ship->GetComponent<engine::NavMeshAgent>();
    ASSERT_NE(ship->GetPurpose(), nullptr);

    // Another enemy bumps into the port side while a third lies close to starboard.
    engine::GameObject* other = engine::GameObject::Create("OtherEnemy");
    other->SetTag("Enemy");
    other->transform().SetPosition({-4.8f, 0, 0});
    other->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    other->AddComponent<engine::SphereCollider>()->SetRadius(1);
    engine::GameObject* close = engine::GameObject::Create("CloseEnemy");
    close->transform().SetPosition({15, 0, 0});
    close->AddComponent<engine::BoxCollider>()->SetSize({2, 10, 10});

    ASSERT_TRUE(StepUntil([&] { return ship->GetPurpose() == nullptr; }, 3 * kRayFrames, kShortFrame));
    engine::Destroy(other);

    // Waiting: no waypoint and no path, however long it waits.
    engine->StepFrames(3 * kRayFrames, kShortFrame);
    EXPECT_EQ(ship->GetPurpose(), nullptr);
    EXPECT_FALSE(agent->hasPath());

    close->transform().SetPosition({60, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return ship->GetPurpose() != nullptr; }, 2 * kRayFrames, kShortFrame));
    engine->StepFrames(1, kShortFrame);
    EXPECT_TRUE(agent->hasPath()) << "cruising again, toward a new waypoint";
}

}  // namespace
