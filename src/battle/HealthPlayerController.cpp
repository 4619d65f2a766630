/*
 * Tracks the player's damage from spawn to defeat. The spawn event fills both values through Init,
 * TakeDamage lowers them and reports the fractions to the health panel, and the hit that brings
 * health to 0 or below runs Lose.
 */
#include "battle/HealthPlayerController.h"

#include "battle/NGameMenu.h"
#include "battle/PanelHealthController.h"
#include "battle/ScoreResult.h"
#include "battle/StatusShipController.h"
#include "foundation/SoundPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"
#include "shell/ShipCoreController.h"

HealthPlayerController::Statics& HealthPlayerController::S() { return engine::PerRun<Statics>(); }

void HealthPlayerController::Awake() {
    StatusShipController::S().OnShipSpawned.Subscribe(this, &HealthPlayerController::Init);
    // The event covers a ship that spawns later, and this call one that has already spawned, so
    // the order of creation does not matter.
    Init(StatusShipController::S().IsSpawned);
}

void HealthPlayerController::OnDestroy() {
    StatusShipController::S().OnShipSpawned.Unsubscribe(this, &HealthPlayerController::Init);
}

void HealthPlayerController::Init(bool spawned) {
    if (!spawned) return;
    if (const auto* ship = gameObject().GetComponentInChildren<ShipCoreController>()) {
        maxHealth = ship->Health().GetValue();
        maxShield = ship->Shield().GetValue();
    }
    Fill();
}

void HealthPlayerController::TakeDamage(float damage) {
    // Hits after the defeat stop here, which keeps Lose from running again.
    if (currentHealth <= 0) return;
    // The shield takes whole hits while it holds; the hit that empties it reaches the hull too.
    if (currentShield > 0) currentShield -= damage;
    // The hull takes the whole hit, not just the excess: a shield of 10 struck for 30 falls to -20
    // and health loses 30.
    if (currentShield <= 0) currentHealth -= damage;
    const float shieldFraction = maxShield > 0 ? currentShield / maxShield : 0;
    PanelHealthController::S().OnNewValue.Raise(currentHealth / maxHealth, shieldFraction);
    if (currentHealth <= 0) Lose();
}

void HealthPlayerController::MultiplierMaxParameter(float health, float shield) {
    // Scales the current maxima, so calls compound: 100 scaled twice by 1.5 becomes 225.
    maxHealth *= health;
    maxShield *= shield;
    Fill();
}

void HealthPlayerController::Fill() {
    currentShield = maxShield;
    currentHealth = maxHealth;
}

void HealthPlayerController::Lose() {
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play(loseAudioName, 1);
    if (NGameMenu* menu = NGameMenu::S().Instance.Get()) menu->OnLost();
    ScoreResult::StatLose();
    // Halves the current time scale, whatever it is. The death event follows last, so its
    // listeners find the loss recorded and time slowed.
    engine::Time::SetTimeScale(engine::Time::timeScale() * 0.5f);
    S().OnDeath.Raise();
}
