/*
 * Turns detector events into a running aim. AimEnemy replaces the current routine with one for the
 * new target, or clears the side when there is none; the routine sets gunDirect and turns that
 * side's guns each frame. GetCurrentGuns reads gunDirect, so its answer can change from frame to
 * frame. Damage is handled apart from aiming and reaches the guns of both sides.
 */
#include "battle/GunAiming.h"

#include "battle/DetectorTarget.h"
#include "battle/GunShoot.h"
#include "platform/math/Quaternion.h"
#include "shell/ShipCoreController.h"

namespace {
std::vector<engine::Ref<GunShoot>> ShootersOf(const std::vector<engine::Ref<engine::GameObject>>& guns) {
    std::vector<engine::Ref<GunShoot>> shooters;
    // Empty gun references are skipped, so a shooter's index can differ from its gun's. An object
    // without a GunShoot still adds an entry, which users must test.
    for (const auto& gun : guns)
        if (const engine::GameObject* object = gun.Get())
            shooters.emplace_back(object->GetComponent<GunShoot>());
    return shooters;
}
}  // namespace

void GunAiming::Awake() {
    // The ship and both shooter lists must be in place before SetDamageMultiPlier, which reads
    // them.
    ship_ = GetComponent<ShipCoreController>();
    leftGunsShoot = ShootersOf(leftGuns);
    rightGunsShoot = ShootersOf(rightGuns);
    SetDamageMultiPlier(1);
    DetectorTarget::S().OnEnemyNearEnough.Subscribe(this, &GunAiming::AimEnemy);
    AimEnemy(nullptr);
}

void GunAiming::OnDestroy() { DetectorTarget::S().OnEnemyNearEnough.Unsubscribe(this, &GunAiming::AimEnemy); }

void GunAiming::AimEnemy(engine::Ref<engine::GameObject> target) {
    // The old routine is stopped first, or two would turn the guns toward different targets.
    StopCoroutine(aiming_);
    if (target)
        aiming_ = StartCoroutine(Aim(target));
    else
        StopAiming();
}

std::vector<engine::Ref<GunShoot>> GunAiming::GetCurrentGuns() const {
    switch (gunDirect) {
        case DirectionAttack::Left:
            return leftGunsShoot;
        case DirectionAttack::Right:
            return rightGunsShoot;
        case DirectionAttack::Center:
            break;
    }
    return {};
}

void GunAiming::SetDamageMultiPlier(float value) {
    const ShipCoreController* ship = ship_.Get();
    if (!ship) return;
    // Worked out from the ship's value each time, so multipliers do not pile up: with a damage of
    // 20, a call with 2 gives 40 and a later call with 1 gives 20 again.
    const float damage = ship->Damage().GetValue() * value;
    for (const auto* side : {&leftGunsShoot, &rightGunsShoot})
        for (const auto& gun : *side)
            if (GunShoot* g = gun.Get()) g->SetDamage(damage);
}

// The side is chosen afresh every frame, so it follows the target round the ship. A target that
// is gone (a sunk ship removed from the scene) ends the aiming.
engine::Routine GunAiming::Aim(engine::Ref<engine::GameObject> target) {
    isAiming = true;
    while (isAiming) {
        const engine::GameObject* enemy = target.Get();
        if (!enemy) {
            StopAiming();
            co_return;
        }
        engine::Vector3 toEnemy = enemy->transform().position() - transform().position();
        // Without the height difference the guns turn only about the vertical axis.
        toEnemy.y = 0;
        // The sign tells the side: for a ship facing +z, an enemy at x -30 gives -30, which is
        // left. At exactly 0, dead ahead or astern, the previous side and gun headings stay. This
        // also keeps a zero vector from reaching LookRotation.
        const float side = engine::Vector3::Dot(toEnemy, transform().right());
        if (side < 0) {
            gunDirect = DirectionAttack::Left;
            TurnGuns(leftGuns, toEnemy);
        } else if (side > 0) {
            gunDirect = DirectionAttack::Right;
            TurnGuns(rightGuns, toEnemy);
        }
        co_await engine::NextFrame();
    }
}

void GunAiming::StopAiming() {
    isAiming = false;
    gunDirect = DirectionAttack::Center;
}

void GunAiming::TurnGuns(const std::vector<engine::Ref<engine::GameObject>>& guns, engine::Vector3 forward) {
    const engine::Quaternion heading = engine::Quaternion::LookRotation(forward);  // the same for every gun
    for (const auto& gun : guns)
        if (engine::GameObject* object = gun.Get()) object->transform().SetRotation(heading);
}
