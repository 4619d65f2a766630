/*
 * Turns fire clicks into broadsides. The spawn event leads to Init, which looks up the ship and
 * its guns and ties ShipAtack to the fire action; a click then starts Broadside, which ends by
 * starting Reload. isAttack blocks a second volley only while guns are still firing, not during
 * the reload, whose progress goes to ButtonFireStatus every frame.
 */
#include "battle/AttackPlayerController.h"

#include <vector>

#include "battle/ButtonFirePush.h"
#include "battle/ButtonFireStatus.h"
#include "battle/GunAiming.h"
#include "battle/GunShoot.h"
#include "battle/StatusShipController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "shell/ShipCoreController.h"

void AttackPlayerController::Awake() {
    StatusShipController::S().OnShipSpawned.Subscribe(this, &AttackPlayerController::Init);
    // Catches a ship that spawned before this subscription, whose event would otherwise be missed.
    Init(StatusShipController::S().IsSpawned);
}

void AttackPlayerController::OnDisable() {
    ButtonFirePush::S().FireAction.Unsubscribe(this, &AttackPlayerController::ShipAtack);
}

void AttackPlayerController::OnDestroy() {
    StatusShipController::S().OnShipSpawned.Unsubscribe(this, &AttackPlayerController::Init);
}

void AttackPlayerController::Init(bool spawned) {
    if (!spawned) return;
    ship = gameObject().GetComponentInChildren<ShipCoreController>();
    AppleSpeedReloadMulti(1);
    guns = gameObject().GetComponentInChildren<GunAiming>();
    auto& fire = ButtonFirePush::S().FireAction;
    fire.Unsubscribe(this, &AttackPlayerController::ShipAtack);  // one subscription however often spawned
    fire.Subscribe(this, &AttackPlayerController::ShipAtack);
}

void AttackPlayerController::ShipAtack() {
    if (!isAttack) StartCoroutine(Broadside());
}

void AttackPlayerController::AppleSpeedReloadMulti(float multi) {
    // A larger multi shortens the reload: 12 s with multi 2 gives 6 s. It must not be 0.
    if (const ShipCoreController* core = ship.Get()) speedReload = core->ReloadSpeed().GetValue() / multi;
}

engine::Routine AttackPlayerController::Broadside() {
    isAttack = true;
    reload = 1;
    std::vector<engine::Ref<GunShoot>> volley;  // the side aimed at the click
    if (const GunAiming* aiming = guns.Get()) volley = aiming->GetCurrentGuns();
    for (const auto& gun : volley) {
        if (GunShoot* g = gun.Get()) g->Shoot();
        co_await engine::NextFrame();
    }
    isAttack = false;
    StopCoroutine(reloading_);  // one reload at a time, even when fired again before the button allowed it
    reloading_ = StartCoroutine(Reload());
}

// Game time: the reload stands still while the game is paused.
engine::Routine AttackPlayerController::Reload() {
    while (reload > 0) {
        // With speedReload 4, a frame of 0.02 s takes off 0.005, so 1 runs down to 0 in about 4 s.
        reload -= engine::Time::deltaTime() / speedReload;
        ButtonFireStatus::S().FireButtonStatus.Raise(reload);
        co_await engine::NextFrame();
    }
}
