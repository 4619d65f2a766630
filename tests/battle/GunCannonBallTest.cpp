/*
 * Drops cannon balls on and beside the player's hull and checks that an enemy ball alone costs
 * shield, and only when it strikes. Each hull layout gets a new run with its own ship, and three
 * balls fall at the same time, so that their effects must stay apart. The damages 25, 40 and 60
 * differ, so the shield left tells which balls counted.
 */
#include <gtest/gtest.h>

#include <functional>

#include "GunShipFixture.h"
#include "battle/CannonBallController.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/GunPrefabs.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class GunCannonBallTest : public gun_test::GunShipTest {
protected:
    static engine::Ref<GameObject> Drop(const engine::Prefab& ball, Vector3 at, float damage) {
        GameObject* object = engine::Instantiate(ball, at, engine::Quaternion::Identity());
        object->GetComponent<CannonBallController>()->SetDamage(damage);
        return object;
    }
};

// Balls dropped on the player's hull (a box at the origin; shield 100, health 100) and beside it.
TEST_F(GunCannonBallTest, AnEnemyBallOnTheHullCostsItsDamageAndOnlyThatBall) {
    const std::pair<const char*, std::function<void(GameObject&)>> hulls[] = {
        {"the tagged root is the hull",
         [](GameObject& root) {
             root.AddComponent<engine::BoxCollider>()->SetSize({4, 2, 10});
         }},
        {"a tagged hull part on the ship's body",
         [](GameObject& root) {
             // Only the child carries the tag and the collider here, while the health stays on the
             // root, so a hit on the part has to find its way up to the ship.
             root.SetTag("Untagged");
             root.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
             GameObject* hull = GameObject::Create("Hull", &root.transform());
             hull->SetTag("Player");
             hull->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 10});
         }},
    };
    for (const auto& [name, makeHull] : hulls) {
        SCOPED_TRACE(name);
        StartRun();
        SpawnPlayerShip();
        makeHull(*player);
        // The hull spans x from -2 to 2 and z from -5 to 5 with its top at y = 1, so the balls at
        // z = -3 and z = 3 land on it and the one at x = 50 misses.
        const auto enemyOnHull = Drop(scenes::EnemyCannonBall(), {0, 4, -3}, 25);
        const auto ownOnHull = Drop(scenes::PlayerCannonBall(), {0, 4, 3}, 40);
        const auto enemyInTheSea = Drop(scenes::EnemyCannonBall(), {50, 4, 0}, 60);
        // Stops at the frame of the strike, so the explosion is looked for while it is still new;
        // 120 frames bound the wait.
        for (int frame = 0; frame < 120 && enemyOnHull; ++frame) engine->StepFrames(1);
        EXPECT_FALSE(enemyOnHull);
        EXPECT_NE(GameObject::Find("ExplosionSmall(Clone)"), nullptr);  // where it struck
        engine->StepSeconds(3);

        // 100 - 25 = 75; had the player's own ball counted too, 35 would be left.
        EXPECT_FLOAT_EQ(health->currentShield, 75);
        EXPECT_FLOAT_EQ(health->currentHealth, 100);
        EXPECT_TRUE(ownOnHull);       // the player's balls hurt no hull of their own
        EXPECT_FALSE(enemyInTheSea);  // gone below the sea without effect
    }
}

}  // namespace
