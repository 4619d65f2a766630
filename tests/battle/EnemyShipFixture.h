#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "battle/CannonBallController.h"
#include "battle/EnemyShip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/EnemyPrefabs.h"
#include "scenes/GunPrefabs.h"
#include "support/EngineFixture.h"

// A run with the enemies' real templates, a player's hull and player balls to throw at them.
class EnemyShipFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    // The player's hull: a static box tagged "Player".
    static engine::GameObject* Player(engine::Vector3 at) {
        engine::GameObject* hull = engine::GameObject::Create("PlayerHull");
        hull->SetTag("Player");
        hull->transform().SetPosition(at);
        hull->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 80});
        return hull;
    }

    // A ship of that class, before its first frame.
    static EnemyShip* Place(int typeOfShip, engine::Vector3 at) {
        engine::GameObject* root =
            engine::Instantiate(scenes::EnemyShipTemplate(typeOfShip), at, engine::Quaternion::Identity());
        return root->GetComponent<EnemyShip>();
    }

    // The same, past its first frame.
    EnemyShip* Ship(int typeOfShip, engine::Vector3 at) {
        EnemyShip* ship = Place(typeOfShip, at);
        engine->StepFrames(1);
        return ship;
    }

    // A player ball with that damage, flying without gravity from `from` at `velocity`.
    static engine::GameObject* PlayerBall(engine::Vector3 from, engine::Vector3 velocity, float damage) {
        engine::GameObject* ball = engine::Instantiate(scenes::PlayerCannonBall(), from, engine::Quaternion::Identity());
        ball->GetComponent<CannonBallController>()->SetDamage(damage);
        auto* body = ball->GetComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity(velocity);
        return ball;
    }

    // Steps frames of `delta` until `done` holds; false when `maxFrames` pass first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames, double delta = 1.0 / 60.0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->Step(delta);
        }
        return done();
    }
};
