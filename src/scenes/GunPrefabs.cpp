#include "scenes/GunPrefabs.h"

#include <string>

#include "battle/Attacked.h"
#include "battle/CannonBallController.h"
#include "battle/CoreBih.h"
#include "battle/GunAiming.h"
#include "battle/GunShoot.h"
#include "battle/deleteAfter.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "scenes/BallTrail.h"
#include "scenes/EffectLooks.h"
#include "scenes/Models.h"

namespace scenes {

namespace {
constexpr float kPlayerBallMass = 10;  // the guns' forces give it about 100 units/s
// An enemy's volley pushes each ball for one physics step (0.02 s) by 40000 ahead and by
// 10 x the aimed distance D upward, so it flies at 800/m and climbs at 0.2 D/m. It comes back
// down to its launch height after D/(800/m) seconds, having flown just D, when
// 0.2 D/m = 9.81/2 x D m/800, that is m = sqrt(320/9.81): the volley reaches the aimed height at
// every distance, and the random lift factor alone scatters it.
constexpr float kEnemyBallMass = 5.71f;
constexpr float kBallRadius = 0.5f;
constexpr float kOlderEnemyBallDamage = 10;  // every enemy class's volley damage over its balls
constexpr float kEffectLifetime = 1;
constexpr float kBigExplosionLifetime = 3;
constexpr float kDelayShoot = 0.5f;

// The ball carries its smoke trail as its first child, which a strike leaves behind.
engine::Prefab CannonBall(std::string tag, std::string hurts, float mass) {
    return {"CannonBall", [tag, hurts, mass](engine::GameObject& root) {
                root.SetTag(tag);
                auto* body = root.AddComponent<engine::Rigidbody>();
                body->SetMass(mass);
                root.AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);
                AddModel(root, models::kCannonBall, kBallRadius);
                engine::GameObject* trail = engine::GameObject::Create("Trail", &root.transform());
                AddModel(*trail, models::kBallTrail);
                trail->AddComponent<BallTrail>();
                auto* ball = root.AddComponent<CannonBallController>();
                ball->playerTag = hurts;
                ball->ExplosionSmall = scenes::ExplosionSmall();
            }};
}

engine::Prefab Effect(std::string name, std::string mesh, float lifetime) {
    return {std::move(name), [mesh = std::move(mesh), lifetime](engine::GameObject& root) {
                root.AddComponent<deleteAfter>()->time = lifetime;
                AddEffectLook(root, mesh);
            }};
}

void AddGuns(engine::GameObject& shipRoot, const std::vector<engine::Vector3>& points, engine::Vector3 facing,
             const std::shared_ptr<const DataGun>& data, const char* side,
             std::vector<engine::Ref<engine::GameObject>>& guns) {
    for (const engine::Vector3& point : points) {
        engine::GameObject* gun = engine::Instantiate(Gun(data), &shipRoot.transform());
        gun->SetName(std::string("Gun") + side + std::to_string(guns.size()));
        gun->transform().SetLocalPosition(point);
        gun->transform().SetLocalRotation(engine::Quaternion::LookRotation(facing));
        guns.emplace_back(gun);
    }
}
}  // namespace

engine::Prefab PlayerCannonBall() { return CannonBall("PCore", "", kPlayerBallMass); }
engine::Prefab EnemyCannonBall() { return CannonBall("Untagged", "Player", kEnemyBallMass); }

// Built on a plain ball, which the enemies' volleys and the enemies' hits read.
engine::Prefab OlderPlayerCannonBall() {
    engine::Prefab ball = CannonBall("PCore", "", kPlayerBallMass);
    return {ball.name, [build = ball.build](engine::GameObject& root) {
                build(root);
                root.AddComponent<CoreBih>();
            }};
}

engine::Prefab OlderEnemyCannonBall() {
    engine::Prefab ball = CannonBall("ECore", "", kEnemyBallMass);
    return {ball.name, [build = ball.build](engine::GameObject& root) {
                build(root);
                root.AddComponent<CoreBih>()->SetDamage(kOlderEnemyBallDamage);
                root.AddComponent<Attacked>()->ExplosionSmall = scenes::ExplosionSmall();
            }};
}

engine::Prefab ExplosionShoot() { return Effect("ExplosionShoot", models::kShotFlash, kEffectLifetime); }
engine::Prefab ExplosionSmall() { return Effect("ExplosionSmall", models::kHitBurst, kEffectLifetime); }
engine::Prefab ExplosionBig() { return Effect("ExplosionBig", models::kSinkingBlast, kBigExplosionLifetime); }

std::shared_ptr<const DataGun> PlayerDataGun() {
    return std::make_shared<const DataGun>(PlayerCannonBall(), ExplosionShoot(), kDelayShoot);
}

engine::Prefab Gun(std::shared_ptr<const DataGun> data) {
    return {"Gun", [data](engine::GameObject& root) {
                root.AddComponent<GunShoot>()->dataGun = data;
                AddModel(root, models::kCannon);
            }};
}

void ArmShip(engine::GameObject& shipRoot, const std::vector<engine::Vector3>& leftPoints,
             const std::vector<engine::Vector3>& rightPoints) {
    // The aiming takes its guns when it wakes: wake it once they are in place.
    engine::World::Get().BeginDeferAwake();
    const auto data = PlayerDataGun();
    auto* aiming = shipRoot.AddComponent<GunAiming>();
    AddGuns(shipRoot, leftPoints, engine::Vector3::Left(), data, "Left", aiming->leftGuns);
    AddGuns(shipRoot, rightPoints, engine::Vector3::Right(), data, "Right", aiming->rightGuns);
    engine::World::Get().EndDeferAwake();
}

}  // namespace scenes
