/*
 * Drives an enemy from Update, which picks one mode a frame: sinking, fighting or cruising.
 * Cruising follows a waypoint object that the obstacle and waiting steps move or remove. Engage
 * switches to fighting, in which LG becomes the ship's parent and its agent steers, and
 * EndEngagement puts LG back under the ship. Collisions lower the health and lead through Die to
 * Drown, while the sink-all event calls Drown directly. The static list and events, with
 * ScoreResult's count, tell other components which ships are left.
 */
#include "battle/EnemyShip.h"

#include <cmath>
#include <initializer_list>

#include "battle/CannonBallController.h"
#include "battle/DamageText.h"
#include "battle/EnemyCanvasHP.h"
#include "battle/NGameMenu.h"
#include "battle/ScoreResult.h"
#include "foundation/CDebug.h"
#include "foundation/SoundPlayer.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"

namespace {
constexpr int kRayPeriod = 100;  // the obstacle and side rays are cast once every 101 frames
constexpr float kWreckDepth = -60;
constexpr float kFallAngle = 75;
constexpr float kReachedSqr = 100;
constexpr float kEngageSqr = 4000;
constexpr float kDisengageSqr = 810000;
constexpr float kCruiseSpeed = 3.5f;
constexpr float kChaseSpeed = 1;
constexpr float kChaseAngularSpeed = 10;
constexpr float kObstacleDistance = 120;
constexpr float kSideClearance = 70;
constexpr float kDodge = 100;
constexpr double kDodgeSeconds = 4;
constexpr float kWaitDistance = 30;
constexpr const char* kTotalDamageKey = "totalDamage";

// Matching by Id removes just this ship, and a ship already gone from the list changes nothing, so
// Drown and OnDestroy may both call it.
void Forget(std::vector<engine::Ref<engine::GameObject>>& ships, const engine::GameObject& ship) {
    std::erase_if(ships, [&](const engine::Ref<engine::GameObject>& r) { return r.Id() == ship.Id(); });
}
}  // namespace

EnemyShip::Statics& EnemyShip::S() { return engine::PerRun<Statics>(); }

void EnemyShip::Awake() { S().listTEnemyShips.emplace_back(&gameObject()); }

void EnemyShip::Start() {
    gameObject().SetLayer(0);
    agentMy = agent = GetComponent<engine::NavMeshAgent>();
    LG = &transform().Find("LG")->gameObject();
    RG = &transform().Find("RG")->gameObject();
    agentLG = LG->GetComponent<engine::NavMeshAgent>();
    tPlayer = engine::GameObject::FindWithTag("Player");
    // Random starting counts keep the ships from all casting their rays in the same frame.
    iterRayCast1 = engine::Random::Range(0, kRayPeriod);
    iterRayCast2 = engine::Random::Range(0, kRayPeriod);
    // Turns the volley's damage into one ball's share: 90 for a ship of type 2 becomes 15 for each
    // of its 6 balls. It must run just once.
    damage /= 3.0f * TypeOfShip;
    S().actioDrown.Subscribe(this, &EnemyShip::Drown);
    EnemyHealth = MaxEnemyHealth;
}

void EnemyShip::OnDestroy() {
    Forget(S().listTEnemyShips, gameObject());
    S().actioDrown.Unsubscribe(this, &EnemyShip::Drown);
}

void EnemyShip::Update() {
    if (auto* menu = NGameMenu::S().Instance.Get(); menu && menu->State() == NGameMenuState::Loss) Fight = false;
    if (isDrown) {
        Sink();
        return;
    }
    if (isPurpose) PurposeGen();
    // Squared, so the waypoint counts as reached within 10 units. The next one is made in the
    // following frame.
    if (objMyPurpose && SqrDistanceTo(objMyPurpose->transform().position()) < kReachedSqr) {
        DestroyPurpose();
        isPurpose = true;
    }
    UpdateEffects();
    if (myTurn) WaitMyTurn();
    if (Fight) {
        WarTime();
        return;
    }
    // Engages within about 63 units but lets go only beyond 900, so a ship drawn in by a hit from
    // 500 units does not give up at once.
    if (SqrDistanceTo(tPlayer->transform().position()) < kEngageSqr) Engage();
    // A ship waiting for another to pass has no waypoint until the way is clear.
    if (!objMyPurpose) return;
    Cruise();
    CheckObstacle();
}

void EnemyShip::Sink() {
    if (transform().position().y < kWreckDepth) {
        // LG may be the ship's parent at this point, not its child, so it is destroyed on its own.
        engine::Destroy(LG.Get());
        engine::Destroy(&gameObject());
        return;
    }
    if (isFall || engine::Vector3::Angle(transform().up(), engine::Vector3::Up()) > kFallAngle) {
        // Once on its side the hull stops rolling over.
        isFall = true;
        auto* body = GetComponent<engine::Rigidbody>();
        if (body->angularDrag() < 10) body->SetAngularDrag(body->angularDrag() * 1.05f);
        body->SetAngularVelocity(body->angularVelocity() * 0.95f);
    }
}

void EnemyShip::PurposeGen() {
    engine::GameObject* purpose = engine::GameObject::Create(name() + "P");
    const float x = static_cast<float>(engine::Random::Range(-4000, 4000) - 350);
    const float z = static_cast<float>(engine::Random::Range(400, 7000));
    purpose->transform().SetPosition({x, 0, z});
    objMyPurpose = purpose;
    isPurpose = false;
}

void EnemyShip::DestroyPurpose() {
    engine::Destroy(objMyPurpose.Get());
    objMyPurpose = nullptr;
}

// With a maximum of 90, steam starts below 60 and fire below 30. Both are separate objects that
// only get the ship's position, so they do not roll with the hull.
void EnemyShip::UpdateEffects() {
    const engine::Vector3 here = transform().position();
    if (fire_) fire_->transform().SetPosition(here);
    if (steam_)
        steam_->transform().SetPosition(here);
    else if (EnemyHealth < MaxEnemyHealth / 3 * 2)
        steam_ = engine::Instantiate(Steam, here, engine::Quaternion::Identity());
    if (!FireNow && EnemyHealth < MaxEnemyHealth / 3) {
        fire_ = engine::Instantiate(Fire, here, engine::Quaternion::Identity());
        FireNow = true;
    }
}

void EnemyShip::Cruise() {
    agent->SetDestination(objMyPurpose->transform().position());
    agent->SetSpeed(kCruiseSpeed);
}

void EnemyShip::CheckObstacle() {
    if (iterRayCast1 != kRayPeriod) {
        ++iterRayCast1;
        return;
    }
    iterRayCast1 = 0;
    if (shipCollis && engine::Physics::Raycast(transform().position(), transform().forward(), kObstacleDistance))
        StartCoroutine(ShipCollis());
}

engine::Routine EnemyShip::ShipCollis() {
    shipCollis = false;
    // A blocked right side sends the waypoint 100 units to the left, otherwise it goes 100 to the
    // right; moving the object is enough, as Cruise heads for it.
    const bool rightBlocked = engine::Physics::Raycast(transform().position(), transform().right(), kSideClearance);
    if (objMyPurpose)
        objMyPurpose->transform().SetPosition(transform().TransformPoint({rightBlocked ? -kDodge : kDodge, 0, 0}));
    co_await engine::Seconds(kDodgeSeconds);
    shipCollis = true;
}

void EnemyShip::WaitMyTurn() {
    if (isDebug) CDebug::Log(name() + "  WaitMyTurn()");
    if (iterRayCast2 != kRayPeriod) {
        ++iterRayCast2;
        return;
    }
    iterRayCast2 = 0;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform().position(), transform().right(), engine::Physics::kInfinity, hit)) return;
    if (hit.distance < kWaitDistance && !waiting) {
        // Without a waypoint Update stops before Cruise, which would otherwise give the agent a
        // new destination.
        agent->ResetPath();
        DestroyPurpose();
        waiting = true;
    } else if (hit.distance >= kWaitDistance && waiting) {
        myTurn = false;
        isPurpose = true;
    }
}

void EnemyShip::WarTime() {
    if (!warMode) {
        // The gun group takes the lead: the ship rides under LG and LG's agent steers.
        LG->transform().SetParent(nullptr);
        // LG has been detached first; parenting the ship under its own child would make a loop.
        transform().SetParent(&LG->transform());
        SwitchAgent(agentLG.Get());
        warMode = true;
    }
    const engine::Vector3 player = tPlayer->transform().position();
    agent->SetDestination(player);
    agent->SetSpeed(kChaseSpeed);
    agent->SetAngularSpeed(kChaseAngularSpeed);
    if (SqrDistanceTo(player) > kDisengageSqr) EndEngagement();

    const engine::Transform& aim = LG->transform();
    engine::RaycastHit hit;
    // The ray must meet the player first, so an obstacle or another ship in between holds the
    // fire. AttacMode blocks a new volley until the last one has reloaded.
    if (engine::Physics::Raycast(aim.position(), aim.forward(), engine::Physics::kInfinity, hit) && hit.collider &&
        hit.collider->gameObject().CompareTag("Player") && !AttacMode) {
        WarDistBetween = hit.distance;
        StartCoroutine(Volley());
    }
}

void EnemyShip::EndEngagement() {
    Fight = false;
    transform().SetParent(nullptr);
    LG->transform().SetParent(&transform());
    isPurpose = true;
    SwitchAgent(agentMy.Get());
}

void EnemyShip::SwitchAgent(engine::NavMeshAgent* next) {
    // The old agent's path is dropped while it is still enabled, and it is off before the next
    // comes on, so the two never steer together.
    agent->ResetPath();
    agent->SetEnabled(false);
    agent = next;
    agent->SetEnabled(true);
}

void EnemyShip::Engage() {
    // Comes before WarTime moves LG out, because the mirroring works on poses relative to the
    // ship.
    MirrorGunsToPlayer();
    Fight = true;
}

void EnemyShip::MirrorGunsToPlayer() {
    // Example: at war_rotation 1 the guns face -x, so a player at x = -5 changes nothing, while x
    // = 5 mirrors both groups and sets -1.
    const engine::Vector3 p = transform().InverseTransformPoint(tPlayer->transform().position());
    // The gun groups face the side given by war_rotation: local -x at +1.
    if ((p.x >= 0) != (war_rotation == 1)) return;
    for (const auto& group : {LG, RG}) {
        engine::Transform& t = group->transform();
        engine::Vector3 position = t.localPosition();
        position.x = -position.x;
        t.SetLocalPosition(position);
        engine::Quaternion rotation = t.localRotation();
        rotation.y = -rotation.y;
        t.SetLocalRotation(rotation);
    }
    war_rotation = -war_rotation;
}

engine::Routine EnemyShip::Volley() {
    AttacMode = true;
    const engine::Transform& guns = RG->transform();
    for (int i = 0; i < 3 * TypeOfShip; ++i) {
        // A ship of type 2 gets x offsets of 2, 7, 12, 17, 22 and 27, signed by war_rotation, and
        // a height offset of 4.
        const engine::Vector3 offset{static_cast<float>(war_rotation * (5 * i + TypeOfShip)),
                                     2.0f * TypeOfShip, 0};
        const engine::Vector3 at = guns.TransformPoint(guns.localPosition() + offset);
        engine::GameObject* ball = engine::Instantiate(One_Core[0], at, guns.rotation());
        engine::Instantiate(ExplosionShoot, at, transform().rotation());
        const float lift = engine::Random::Range(0.8f, 1.2f);
        const float spread = engine::Random::Range(-2.0f, 2.0f);
        ball->GetComponent<CannonBallController>()->SetDamage(damage);
        auto* body = ball->GetComponent<engine::Rigidbody>();
        body->AddForce(guns.forward() * 40000);
        // The upward push grows with the distance: at 300 it lies between 2400 and 3600.
        body->AddForce(guns.up() * WarDistBetween * 10 * lift);
        body->AddForce(guns.right() * spread * 200);
    }
    // All balls leave in one frame, then the reload runs: a speedReload of 2 gives 3 to 4.5
    // seconds.
    co_await engine::Seconds(6 / speedReload * engine::Random::Range(1.0f, 1.5f));
    AttacMode = false;
}

void EnemyShip::OnCollisionEnter(const engine::Collision& collision) {
    if (isDrown) return;
    engine::GameObject* other = collision.gameObject();
    if (!other) return;
    if (other->CompareTag("PCore")) TakeHit(*other, collision);
    if (other->CompareTag("Enemy")) myTurn = true;
    if (EnemyHealth <= 0) Die();
}

void EnemyShip::TakeHit(engine::GameObject& ball, const engine::Collision& collision) {
    auto* core = ball.GetComponent<CannonBallController>();
    const float hit = core ? core->GetDamage() : 0;
    EnemyHealth -= hit;
    if (enemyCanvasHP) enemyCanvasHP->ShowHP(EnemyHealth / MaxEnemyHealth);
    S().DamageTakenEventHandler.Raise(hit);

    engine::Transform& ballPose = ball.transform();
    engine::Instantiate(ExplosionSmall, ballPose.position(), ballPose.rotation());
    if (ballPose.childCount() > 0) ballPose.GetChild(0)->SetParent(nullptr);  // the trail stays
    engine::Destroy(&ball);

    ShowDamageNumber(hit, collision.contacts.empty() ? ballPose.position() : collision.contacts[0].point);
    // The stored total drops the fraction while the shown number rounds each hit up: 12.5 adds 12
    // here and 13 there.
    engine::PlayerPrefs::SetInt(kTotalDamageKey,
                                engine::PlayerPrefs::GetInt(kTotalDamageKey) + static_cast<int>(hit));
    if (!Fight) Engage();
}

void EnemyShip::ShowDamageNumber(float hit, engine::Vector3 where) {
    // Hits within half a second of a number's start add up in it.
    if (!damageText || damageText->time > 0.5f)
        damageText = engine::Instantiate(prefDamage, where, engine::Quaternion::Identity())->GetComponent<DamageText>();
    damageText->SetDamage(static_cast<int>(std::ceil(hit)));
}

void EnemyShip::Die() {
    ScoreResult::AddExp(addExp);
    Drown();
    if (ShipDeathEventHandler) {
        // Moved out and cleared before the call, so the handler runs once even if it leads back
        // here, and one it installs is kept.
        auto handler = std::move(ShipDeathEventHandler);
        ShipDeathEventHandler = nullptr;
        handler();
    }
    engine::Instantiate(ExplosionBig, transform().position(), transform().rotation());
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play("ship is destroyed", 1);
    DestroyEffects();
    DestroyPurpose();
}

void EnemyShip::DestroyEffects() {
    engine::Destroy(fire_.Get());
    engine::Destroy(steam_.Get());
}

void EnemyShip::Drown() {
    if (isDrown) return;
    // The list, the flag and the count are all updated before the event is raised, because
    // DetectorTarget::OnTargetReset reads the flag and the count.
    Forget(S().listTEnemyShips, gameObject());
    isDrown = true;
    auto* body = gameObject().AddComponent<engine::Rigidbody>();
    body->SetAngularDrag(0.01f);
    body->SetDrag(3);
    body->AddTorque({static_cast<float>(engine::Random::Range(-30, 30)), 0, 0}, engine::ForceMode::Impulse);
    // The agent goes off so that it no longer steers the hull, and the ship object's colliders so
    // that the wreck takes no more hits.
    if (agent) agent->SetEnabled(false);
    for (auto* hull : gameObject().GetComponents<engine::Collider>()) hull->SetEnabled(false);
    --ScoreResult::S().CountShipRemain;
    S().ShipDiedEventHandler.Raise();
}

float EnemyShip::SqrDistanceTo(engine::Vector3 point) const { return (point - transform().position()).SqrMagnitude(); }
