#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/CannonBallController.h"
#include "battle/PanelHealthController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UI.h"
#include "scenes/EnemyPrefabs.h"
#include "scenes/GunPrefabs.h"
#include "support/EngineFixture.h"

namespace scenes_test {

// The battle scene with the player's ship lying still (sails furled, heading +z) and no enemy of
// its own: the test places enemies on its beam and engages them, and counts the balls that
// strike the hull.
class EnemyFireScene : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 1.0 / 60;

    // In the battle's first frames: the spawner goes, the anchor drops, the hits are counted.
    void HoldTheShipForFire(const std::string& shipName) {
        engine::Destroy(engine::GameObject::Find("EnemySpawner"));
        ASSERT_TRUE(engine::UI::Click("Canvas/Anchor"));
        engine->StepFrames(1);
        hull = engine::GameObject::Find("Ship/" + shipName + "(Clone)/Hull");
        ASSERT_NE(hull, nullptr) << shipName << " was not spawned";
        hits = 0;
        fired.clear();
        PanelHealthController::S().OnNewValue.Subscribe([this](float, float) { ++hits; });
    }

    // An enemy of that class lying parallel to the player's ship on its beam (side +1 starboard,
    // -1 port), its gun group `range` off the hull, and hit once by a player ball, which engages it.
    void EngagedEnemy(int typeOfShip, float range, float side) {
        const float halfBeam = hull->GetComponent<engine::BoxCollider>()->size().x / 2;
        engine::GameObject* enemy =
            engine::Instantiate(scenes::EnemyShipTemplate(typeOfShip), {}, engine::Quaternion::Identity());
        const float gunsOffKeel = std::abs(enemy->transform().Find("LG")->localPosition().x);
        enemy->transform().SetPosition({side * (halfBeam + range + gunsOffKeel), 0, 0});
        engine->StepFrames(1);
        engine::GameObject* ball = engine::Instantiate(
            scenes::PlayerCannonBall(), enemy->transform().position() + engine::Vector3{side * 7, 0, 0},
            engine::Quaternion::Identity());
        auto* body = ball->GetComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity({-side * 50, 0, 0});
    }

    // The enemies' balls in flight; each newly seen one is counted as fired.
    std::size_t EnemyBallsInFlight() {
        std::size_t flying = 0;
        for (CannonBallController* ball : engine::FindObjectsOfType<CannonBallController>()) {
            if (ball->playerTag != "Player") continue;
            ++flying;
            if (std::find(fired.begin(), fired.end(), ball->gameObject().Id()) == fired.end())
                fired.push_back(ball->gameObject().Id());
        }
        return flying;
    }

    // Steps until `balls` have been fired and every one has struck or fallen away.
    void FireAndLand(std::size_t balls, double maxSeconds) {
        for (int frame = 0; frame < maxSeconds / kFrame; ++frame) {
            engine->Step(kFrame);
            if (EnemyBallsInFlight() == 0 && fired.size() >= balls) return;
        }
    }

    engine::GameObject* hull = nullptr;
    int hits = 0;  // enemy balls that struck the hull
    std::vector<engine::ObjectId> fired;
};

}  // namespace scenes_test
