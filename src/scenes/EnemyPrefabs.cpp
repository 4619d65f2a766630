#include "scenes/EnemyPrefabs.h"

#include <string>

#include "battle/DamageText.h"
#include "battle/EnemyCanvasHP.h"
#include "battle/EnemyShip.h"
#include "battle/LifetimeDestroyer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Widgets.h"
#include "scenes/EffectLooks.h"
#include "scenes/GunPrefabs.h"
#include "scenes/Models.h"
#include "scenes/ShipLayout.h"

namespace scenes {

namespace {

struct EnemyClass {
    float health;
    float volleyDamage;
    float speedReload;
    int exp;
};

// Indexed by TypeOfShip - 1; their builds are their EnemyShipLayout.
constexpr EnemyClass kClasses[kEnemyClasses] = {
    {100, 30, 1.0f, 20},
    {200, 60, 0.9f, 40},
    {300, 90, 0.8f, 60},
};

// The gun groups. LG's ray aims the volleys: at the water line it meets every player hull,
// however low its deck. A ball leaves from RG's own frame at RG's local position plus
// (5 i + TypeOfShip, 2 TypeOfShip, 0), so RG's height counts twice and its distance off the keel
// runs along the ship: RG sits TypeOfShip below the water line, which starts the balls at the
// water line too, and both groups sit as far off the keel as the middle of the volley's spread,
// which centres the volley on LG's line of aim.
constexpr float kAimHeight = 0;
float LaunchFrameHeight(int typeOfShip) { return -static_cast<float>(typeOfShip); }
float GunGroupOffKeel(int typeOfShip) { return typeOfShip + 2.5f * (3 * typeOfShip - 1); }
constexpr float kBarAboveMasts = 4;
// The bar in world units: a black back and the fill just in front of it, toward the camera.
constexpr engine::Vector3 kBarBack{14, 1.6f, 1};
constexpr engine::Vector3 kBarFill{13.4f, 1.1f, 1};
constexpr float kBarFillInFront = 0.05f;
constexpr float kDamageNumberHeight = 5;  // world units a line of the number
constexpr float kBigExplosionLifetime = 3;
constexpr float kAgentSpeed = 3.5f;
constexpr float kAgentAngularSpeed = 40;
constexpr float kAgentAcceleration = 2;

engine::Prefab Marker(std::string name, std::string mesh, float lifetime = 0) {
    return {std::move(name), [mesh = std::move(mesh), lifetime](engine::GameObject& root) {
                if (lifetime > 0) root.AddComponent<LifetimeDestroyer>()->LifeTime = lifetime;
                AddEffectLook(root, mesh);
            }};
}

engine::NavMeshAgent* AddAgent(engine::GameObject& object, bool enabled) {
    auto* agent = object.AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(kAgentSpeed);
    agent->SetAngularSpeed(kAgentAngularSpeed);
    agent->SetAcceleration(kAgentAcceleration);
    agent->SetEnabled(enabled);
    return agent;
}

// A gun group on the left side facing left; the ship mirrors it to the side of the player.
void AddGunGroup(engine::GameObject& ship, const char* name, int typeOfShip, float height, bool withAgent) {
    engine::GameObject* group = engine::GameObject::Create(name, &ship.transform());
    group->transform().SetLocalPosition({-GunGroupOffKeel(typeOfShip), height, 0});
    group->transform().SetLocalRotation(engine::Quaternion::LookRotation(engine::Vector3::Left()));
    // LG leads the chase (the ship rides under it), so it is the group with an agent.
    if (withAgent) AddAgent(*group, false);
}

EnemyCanvasHP* AddHealthBar(engine::GameObject& ship, float height) {
    engine::GameObject* canvas = engine::GameObject::Create("CanvasHP", &ship.transform());
    canvas->transform().SetLocalPosition({0, height, 0});
    auto* bar = canvas->AddComponent<EnemyCanvasHP>();
    engine::GameObject* back = engine::GameObject::Create("Back", &canvas->transform());
    back->transform().SetLocalScale(kBarBack);
    back->AddComponent<engine::Image>()->color = engine::Color::Black();
    engine::GameObject* fill = engine::GameObject::Create("Fill", &canvas->transform());
    fill->transform().SetLocalPosition({0, 0, kBarFillInFront});
    fill->transform().SetLocalScale(kBarFill);
    bar->imScale = fill->AddComponent<engine::Image>();
    return bar;
}

}  // namespace

engine::Prefab EnemyShipTemplate(int typeOfShip) { return EnemyShipTemplate(typeOfShip, EnemyCannonBall()); }

engine::Prefab EnemyShipTemplate(int typeOfShip, engine::Prefab cannonBall) {
    return {"EnemyShip" + std::to_string(typeOfShip), [typeOfShip, cannonBall](engine::GameObject& root) {
                const EnemyClass& kind = kClasses[typeOfShip - 1];
                const ShipLayout layout = EnemyShipLayout(typeOfShip);
                root.SetTag("Enemy");
                root.AddComponent<engine::BoxCollider>()->SetSize(layout.hull);
                AddModel(root, models::EnemyHull(typeOfShip));
                AddModel(*engine::GameObject::Create("Rig", &root.transform()), models::EnemyRig(typeOfShip));
                AddAgent(root, true);
                AddGunGroup(root, "LG", typeOfShip, kAimHeight, true);
                AddGunGroup(root, "RG", typeOfShip, LaunchFrameHeight(typeOfShip), false);

                auto* ship = root.AddComponent<EnemyShip>();
                ship->TypeOfShip = typeOfShip;
                ship->MaxEnemyHealth = kind.health;
                ship->damage = kind.volleyDamage;
                ship->speedReload = kind.speedReload;
                ship->addExp = kind.exp;
                ship->One_Core = {cannonBall};
                ship->Steam = Marker("Steam", models::kSmoke);
                ship->Fire = Marker("Fire", models::kDeckFire);
                ship->ExplosionBig = Marker("ExplosionBig", models::kSinkingBlast, kBigExplosionLifetime);
                ship->ExplosionShoot = ExplosionShoot();
                ship->ExplosionSmall = ExplosionSmall();
                ship->prefDamage = EnemyDamageNumber();
                ship->enemyCanvasHP = AddHealthBar(root, layout.mastTop() + kBarAboveMasts);
            }};
}

namespace {
std::vector<engine::Prefab> EveryClassFiring(const engine::Prefab& cannonBall) {
    std::vector<engine::Prefab> templates;
    for (int type = 1; type <= kEnemyClasses; ++type)
        templates.push_back(EnemyShipTemplate(type, cannonBall));
    return templates;
}
}  // namespace

std::vector<engine::Prefab> EnemyShipTemplates() { return EveryClassFiring(EnemyCannonBall()); }

std::vector<engine::Prefab> OlderEnemyShipTemplates() { return EveryClassFiring(OlderEnemyCannonBall()); }

engine::Prefab EnemyDamageNumber() {
    return {"DamageText", [](engine::GameObject& root) {
                root.transform().SetLocalScale(engine::Vector3::One() * kDamageNumberHeight);
                auto* text = root.AddComponent<engine::Text>();
                text->fontSize = 40;
                text->color = engine::Color::Yellow();
                text->alignment = engine::TextAlignment::MiddleCenter;
                root.AddComponent<DamageText>()->textMesh = text;
            }};
}

}  // namespace scenes
