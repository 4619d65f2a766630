/*
 * Runs the older battle screen: Update moves the camera, steps the battle view, drains the
 * boarding bars and times the hit flash. Firing goes from a chosen side through ShipAtack to
 * FireLeft or FireRight, which launch balls through Ball and spend the CoresCount shared in
 * MainScript, until Reload allows the next broadside. Boarding goes from ShipSturm to the Boarding
 * routine; meanwhile DrainBoardingBars writes the outcome into both ships' health, which
 * EndBoarding then reads.
 */
#include "battle/BoatController.h"

#include <string>

#include "battle/BusterBihaviour.h"
#include "battle/CannonBallController.h"
#include "battle/CoreBih.h"
#include "battle/EnemyShip.h"
#include "battle/MainScript.h"
#include "battle/NGameMenu.h"
#include "battle/ShipIndicators.h"
#include "battle/ShipPlayer.h"
#include "foundation/CDebug.h"
#include "foundation/SoundPlayer.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr double kSetUpDelay = 0.3;
constexpr float kReloadRate = 0.2f;
constexpr float kAimStep = 0.1f;
constexpr float kAimLimit = 3;
constexpr float kCameraEase = 5;
constexpr float kViewTurn = 0.1f;
constexpr float kViewFreeAngle = 30;
constexpr float kViewBackPerDegree = 2;
constexpr float kLeaveStep = 0.05f;
constexpr float kLeaveEnd = 1.1f;
constexpr float kEnemyDrain = 1.5f;
constexpr int kFarLayer = 17;  // the right side's last ball of each gun

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Fill(const engine::Ref<engine::Image>& image, float value) {
    if (image) image->fillAmount = engine::Mathf::Clamp01(value);
}

float FillOf(const engine::Ref<engine::Image>& image) { return image ? image->fillAmount : 0; }

engine::Vector3 Flat(engine::Vector3 v) { return engine::Vector3::ProjectOnPlane(v, engine::Vector3::Up()); }

void PlaySound(const char* name) {
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play(name, 1);
}
}  // namespace

BoatController::Statics& BoatController::S() { return engine::PerRun<Statics>(); }

void BoatController::Awake() { S().instance = this; }

void BoatController::Start() { StartCoroutine(FirstFrame()); }

engine::Routine BoatController::FirstFrame() {
    Show(CButton, false);
    SelectCentr(DirectionAttack::Center);
    Show(ParusButton, true);
    Show(YakorButton, false);
    speedReload = ShipIndicators::S().statShipIndicators.speedReload;
    if (Cam && CamParent) Cam->transform().SetParent(&CamParent->transform());
    co_await engine::Seconds(kSetUpDelay);
    auto& boost = BusterBihaviour::S();
    const float guns = LeftGuns.empty() ? 1.0f : static_cast<float>(LeftGuns.size());
    // Each ball carries an equal share of the damage: 60 plus a boost of 20 over four left guns
    // gives 20. Only the left guns set the divisor, and extra balls from CoresPerShot carry the
    // same share on top. The boost is cleared once it is added in, so a later start does not count
    // it again.
    damage = (ShipIndicators::S().statShipIndicators.dmg + static_cast<float>(boost.statBustDamage)) / guns;
    boost.statBustDamage = 0;
    ship = gameObject().GetComponentInChildren<ShipPlayer>();
}

void BoatController::Update() {
    FollowCamera();
    if (isBetween == 1) ViewBetween();
    if (isBetween == 2) LeaveView();
    if (isSturm) DrainBoardingBars();
    Statics& s = S();
    if (s.DamageNow) {
        if (s.DamageNowSound) {
            PlaySound("damage to the ship");
            s.DamageNowSound = false;
        }
        // A flash lasts 1 s of game time from its first hit; hits from Attacked while it runs do
        // not restart the timer.
        AtackTimer -= engine::Time::deltaTime();
        if (AtackTimer <= 0) {
            s.DamageNow = false;
            AtackTimer = 1;
        }
    }
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    // A loss closes a running battle view the same way CamBackCentre does, through the easing of
    // state 2.
    if (menu && menu->State() == NGameMenuState::Loss && isBetween == 1) isBetween = 2;
}

void BoatController::Select(bool left, bool right, bool centre) {
    isLEFT = left;
    isRIGHT = right;
    isCENTR = centre;
}

void BoatController::SelectLeft(DirectionAttack) {
    Select(true, false, false);
    OfferFire();
}

void BoatController::SelectRight(DirectionAttack) {
    Select(false, true, false);
    OfferFire();
}

// After the loss a side button leaves the fire button as it was.
void BoatController::OfferFire() {
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    if (!(menu && menu->State() == NGameMenuState::Loss)) Show(FireSprite, true);
}

void BoatController::SelectCentr(DirectionAttack) {
    Select(false, false, true);
    Show(FireSprite, false);
}

void BoatController::GetParusButton() {
    Show(ParusButton, false);
    Show(YakorButton, true);
}

void BoatController::GetYakorButton() {
    Show(ParusButton, true);
    Show(YakorButton, false);
}

void BoatController::ShipAtack() {
    MainScript::Statics& battle = MainScript::S();
    // All refusals come before any effect, so a refused click neither empties the bar nor makes a
    // sound. isAtack then stays set until Reload has filled the bar.
    if (isAtack || isCENTR || battle.CoresCount <= 0 || One_Core.empty()) return;
    isAtack = true;
    Fill(imFireButton, 0);
    PlaySound(battle.CoresPerShot > 0 ? "shoot from many canons" : "canon shoot");
    if (isLEFT)
        for (std::size_t i = 0; i < LeftGuns.size(); ++i) {
            if (engine::GameObject* gun = LeftGuns[i].Get()) FireLeft(*gun, static_cast<int>(i));
        }
    else
        for (const auto& gun : RightGun)
            if (gun) FireRight(*gun);
    StartCoroutine(Reload());
}

engine::GameObject& BoatController::Ball(const engine::Transform& gun, engine::Vector3 at,
                                         engine::Vector3 force) {
    engine::GameObject* ball = engine::Instantiate(One_Core[0].model, at, gun.rotation());
    // The shot effect appears at the gun itself, even for extra balls that start at an offset.
    engine::Instantiate(ExplosionShoot, gun.position(), transform().rotation());
    if (auto* core = ball->GetComponent<CoreBih>()) core->SetDamage(damage);
    // The enemies read a player ball's damage from its cannonball component.
    if (auto* core = ball->GetComponent<CannonBallController>()) core->SetDamage(damage);
    // Extra balls cost cores too: four guns with CoresPerShot 2 spend 12 in one broadside.
    --MainScript::S().CoresCount;
    ShowCores();
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) body->AddForce(force);
    return *ball;
}

void BoatController::FireLeft(engine::GameObject& gun, int index) {
    const engine::Transform& g = gun.transform();
    const float h = HighAtack * 0.5f;
    auto force = [&](float lift) {
        // Drawn anew for each ball, so the balls of one gun spread: the sideways part reaches 4000
        // either way. Named variables fix the order of the draws, which C++ would leave open
        // inside one expression.
        const float r1 = engine::Random::Range(0.5f, 1.5f);
        const float r2 = engine::Random::Range(-2.0f, 2.0f);
        return g.forward() * 50000 + g.up() * h * lift * r1 + g.right() * 2000 * r2;
    };
    Ball(g, g.position(), force(5000));
    // The offsets below are in the gun's own space. They shift by 3 per gun, so gun 0 adds 5 to x
    // and gun 2 adds -1; extra balls of one gun share a start point and part through the random
    // force.
    const engine::Vector3 local = g.localPosition();
    for (int extra = 0; extra < MainScript::S().CoresPerShot; ++extra)
        Ball(g, g.TransformPoint({local.x + 5 - 3.0f * index, local.y - 10, local.z}), force(6000));
}

void BoatController::FireRight(engine::GameObject& gun) {
    const engine::Transform& g = gun.transform();
    const float h = HighAtack * 0.5f;
    auto force = [&](float push, float lift, float maxLift) {
        const float r1 = engine::Random::Range(0.5f, maxLift);
        const float r2 = engine::Random::Range(-2.0f, 2.0f);
        // Scales the whole force, so on this side the strength of the shot varies as well as its
        // direction.
        const float s = engine::Random::Range(0.8f, 1.2f);
        return (g.forward() * push + g.up() * h * lift * r1 + g.right() * 2000 * r2) * s;
    };
    // Tracks the newest ball for the layer change at the end: with CoresPerShot 0 that is this
    // first ball, with 2 it is the third.
    engine::GameObject* last = &Ball(g, g.position(), force(100000, 5000, 1.2f));
    const engine::Vector3 local = g.localPosition();
    for (int j = 0; j < MainScript::S().CoresPerShot; ++j)
        last = &Ball(g, g.TransformPoint({local.x - 5 + 3.0f * j, local.y - 10, local.z}),
                     force(50000, 6000, 1.5f));
    last->SetLayer(kFarLayer);
}

void BoatController::ShowCores() {
    if (textCoresCountLabel) textCoresCountLabel->text = std::to_string(MainScript::S().CoresCount);
}

engine::Routine BoatController::Reload() {
    // The button image itself holds the progress, so nothing else may change its fill meanwhile.
    // speedReload is a rate here, not a time: 1 adds 0.2 a second and takes 5 s, 2 takes 2.5 s.
    // Fill stops at 1, which ends the loop.
    while (FillOf(imFireButton) < 1) {
        Fill(imFireButton, FillOf(imFireButton) + speedReload * kReloadRate * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    isAtack = false;
}

void BoatController::PointUp() {
    // Tested first, so that the marker and HighAtack stop together; each step moves the marker by
    // 0.1 and HighAtack by 1.
    if (HighAtack >= kAimLimit) return;
    if (Point) Point->transform().Translate({0, kAimStep, 0});
    HighAtack += 1;
}

void BoatController::PointDown() {
    if (HighAtack <= -kAimLimit) return;
    if (Point) Point->transform().Translate({0, -kAimStep, 0});
    HighAtack -= 1;
}

void BoatController::FollowCamera() {
    if (Point) {
        Point->transform().SetLocalPosition({});
        Point->SetActive(false);
    }
    HighAtack = 0;
    engine::GameObject* camera = Cam.Get();
    engine::GameObject* centre = PCentr.Get();
    if (!camera || !centre) return;
    engine::Transform& c = camera->transform();
    // The share of the remaining gap closed in this frame: 0.02 s gives 0.1, a tenth.
    const float k = kCameraEase * engine::Time::deltaTime();
    c.SetPosition(engine::Vector3::Lerp(c.position(), centre->transform().position(), k));
    c.SetRotation(engine::Quaternion::Lerp(c.rotation(), centre->transform().rotation(), k));
    // Levels the view after the turn, so the camera does not pitch with its centre point. A camera
    // looking straight up or down has no flat direction and keeps its rotation.
    if (const engine::Vector3 flat = Flat(c.forward()); flat.SqrMagnitude() > 0) c.SetForward(flat);
}

void BoatController::CamToBetween(engine::GameObject* target) {
    // Accepted only from the free state; a target offered while a view runs or is being left is
    // ignored.
    if (isBetween != 0) return;
    isBetween = 1;
    betweenTarget_ = target;
}

void BoatController::CamBackCentre() {
    if (isBetween == 1) isBetween = 2;
}

void BoatController::ViewBetween() {
    engine::GameObject* centre = PCentr.Get();
    engine::GameObject* start = PCentrStart.Get();
    engine::GameObject* target = betweenTarget_.Get();
    if (!centre || !start || !target || !tShip) return;
    engine::Transform& p = centre->transform();
    const engine::Vector3 middle = (tShip->transform().position() + target->transform().position()) * 0.5f;
    const engine::Vector3 toMiddle = (middle - p.position()).Normalized();
    p.SetForward(engine::Vector3::Lerp(p.forward(), toMiddle, kViewTurn * engine::Time::deltaTime()));
    const float turned = engine::Vector3::Angle(Flat(p.forward()), Flat(start->transform().forward()));
    // The point moves back only after turning more than 30 degrees from rest: at 45 it is 2 * 15 =
    // 30 units back, and from 130 degrees on it stays at 200.
    const float back = kViewBackPerDegree * engine::Mathf::Clamp(turned - kViewFreeAngle, 0.0f, 100.0f);
    p.SetPosition(start->transform().position() - p.forward() * back);
}

void BoatController::LeaveView() {
    engine::GameObject* centre = PCentr.Get();
    engine::GameObject* start = PCentrStart.Get();
    if (!centre || !start) {
        // Without both points there is nothing to ease between, so the state is freed at once and
        // CamToBetween can work again.
        isBetween = 0;
        return;
    }
    engine::Transform& p = centre->transform();
    const engine::Transform& rest = start->transform();
    // Progress counts frames, not seconds: 0.05 a frame passes 1.1 after about 22 frames. The
    // exact rest pose is then set, and leaveK_ is cleared for the next view.
    if (leaveK_ >= kLeaveEnd) {
        p.SetPositionAndRotation(rest.position(), rest.rotation());
        isBetween = 0;
        leaveK_ = 0;
        return;
    }
    p.SetForward(engine::Vector3::Lerp(rest.forward(), p.forward(), leaveK_));
    p.SetPosition(engine::Vector3::Lerp(p.position(), rest.position(), leaveK_));
    leaveK_ += kLeaveStep;
}

bool BoatController::CanBoard() const {
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    // A scene without a menu counts as a running battle.
    const bool battleRuns = !menu || menu->State() == NGameMenuState::Normal;
    return SturmEnemy && !isSturm && !isDrown && battleRuns;
}

void BoatController::ShipSturm() {
    if (!CanBoard()) return;
    // CanBoard has just confirmed the target, so it is used below without a null test.
    EnemyShip* enemy = SturmEnemy.Get();
    Show(SturmSprite, true);
    Show(SturmButton, false);
    ShipSturmButton = true;
    engine::Time::SetTimeScale(kBoardingTimeScale);
    Fill(SturmPl, FillOf(LifeLine));
    // A type 2 enemy with 15 health starts at 15 / 20 = 0.75. Both bars must be filled before
    // isSturm lets Update drain them.
    Fill(SturmEn, enemy->GetEnemyHealth() / (10.0f * static_cast<float>(enemy->TypeOfShip)));
    isSturm = true;
    PlaySound("abordage");
    StartCoroutine(Boarding());
}

void BoatController::DrainBoardingBars() {
    EnemyShip* enemy = SturmEnemy.Get();
    if (!enemy) return;
    const float dt = engine::Time::deltaTime();
    const auto type = static_cast<float>(enemy->TypeOfShip);
    MainScript::Statics& battle = MainScript::S();
    // The first bar to empty decides the fight. A full enemy bar lasts 1 / 1.5, about 0.67 s, just
    // under kBoardingSeconds. The player loses 50 health a second per enemy type, so beating a
    // full type 1 enemy costs about 33, whatever maxHealth is.
    if (FillOf(SturmPl) > 0 && FillOf(SturmEn) > 0) {
        Fill(SturmEn, FillOf(SturmEn) - kEnemyDrain * dt);
        Fill(SturmPl, FillOf(SturmPl) - dt * type * 0.5f * 100 / battle.maxHealth);
        return;
    }
    // These are absolute values, so repeating them each frame until the boarding ends takes
    // nothing more off. The enemy's factor of 10 * type reverses the scaling in ShipSturm.
    battle.health = FillOf(SturmPl) * battle.maxHealth;
    Fill(LifeLine, battle.health / battle.maxHealth);
    enemy->SetEnemyHealth(FillOf(SturmEn) * 10 * type);
}

engine::Routine BoatController::Boarding() {
    co_await engine::Seconds(kBoardingSeconds);
    isSturm = false;
    EndBoarding();
    engine::Time::SetTimeScale(1);
    Show(SturmSprite, false);
    ShipSturmButton = false;
    // The boarding can cost the last of the health, which no later hit would notice.
    if (MainScript::S().health <= 0)
        if (MainScript* battle = MainScript::S().instance.Get()) battle->Lose();
}

void BoatController::EndBoarding() {
    EnemyShip* enemy = SturmEnemy.Get();
    // An enemy with health left, as when the player's bar ran out first, pays nothing and stays
    // afloat.
    if (!enemy || enemy->GetEnemyHealth() > 0) return;
    const int type = enemy->TypeOfShip;
    // Type 2 pays 200 to 599, as the upper end is excluded.
    MainScript::AddMoney(engine::Random::Range(100 * type, 300 * type));
    if (engine::GameObject* label = engine::GameObject::Find("Money"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->text = std::to_string(MainScript::S().Money);
    engine::Transform* parent = enemy->transform().parent();
    const engine::Transform& at = parent ? *parent : enemy->transform();
    engine::Instantiate(ExplosionBig, at.position(), at.rotation());
    PlaySound("ship is destroyed");
    // Found by name alone, so the enemy's name plus "P" has to match in the scene.
    engine::Destroy(engine::GameObject::Find(enemy->name() + "P"));
    // Sunk like any other enemy, so the battle counts it and can be won, and like one sunk by
    // a hit it stops smoking and burning.
    enemy->Drown();
    enemy->DestroyEffects();
    SturmEnemy = nullptr;
}

void BoatController::Drown() {
    CDebug::Log("Plaer drown");
    isDrown = true;
    // Detached before the ship sinks, so the point the camera follows does not go down with it.
    if (PCentr) PCentr->transform().SetParent(nullptr);
    // The ship field is filled only after FirstFrame's delay, so an earlier sinking looks the
    // component up here.
    ShipPlayer* player = ship ? ship.Get() : gameObject().GetComponentInChildren<ShipPlayer>();
    if (player) player->Drown();
}
