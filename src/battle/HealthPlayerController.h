#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// On the player's ship root: the ship's health and shield, from the spawned ship's data. Enemy
// balls hit the shield first; once it is spent the hull takes them. At 0 health the battle is
// lost. Follows the spawn protocol of StatusShipController.
class HealthPlayerController : public engine::Component {
public:
    struct Statics {
        engine::Event<> OnDeath;  // raised once, when the health reaches 0
    };
    static Statics& S();

    static constexpr const char* loseAudioName = "game loose";

    float currentHealth = 0;
    float maxHealth = 100;
    float currentShield = 0;
    float maxShield = 100;

    void Awake() override;
    void OnDestroy() override;

    // Spawn protocol: with true, takes the maxima from the ship's data (when there is one) and
    // fills health and shield.
    void Init(bool spawned);
    // An enemy ball struck the hull; ignored once the ship is lost.
    void TakeDamage(float damage);
    // Scales both maxima and fills health and shield again.
    void MultiplierMaxParameter(float health, float shield);

private:
    void Fill();
    void Lose();
};
