/*
 * Follows a bonus from its fall into the sea to its pickup. The light is a separate object,
 * created on reaching the water, so Update has to carry it along and the pickup has to destroy it
 * too.
 */
#include "battle/BonusTrigger.h"

#include "battle/MainScript.h"
#include "foundation/SoundPlayer.h"
#include "platform/core/World.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/physics/Collider.h"
#include "shell/MoneyBehaviour.h"

void BonusTrigger::Update() {
    const engine::Vector3 here = transform().position();
    if (inWater_) {
        if (light_) light_->transform().SetPosition(here);
        return;
    }
    if (here.y > 0) return;
    // Never reset, so a bonus lifted above 0 again neither splashes nor lights up twice.
    inWater_ = true;
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play("water splash", 1);
    if (!BonusLight.empty())
        light_ = engine::Instantiate(BonusLight[0], here, engine::Quaternion::Euler(-90, 0, 0));
}

// Size 2 draws from 100 to 199.
int BonusTrigger::Payout() const { return engine::Random::Range(50 * TypeOfBonus, 100 * TypeOfBonus); }

void BonusTrigger::OnTriggerEnter(engine::Collider& other) {
    // A touch counts even before the bonus has reached the water, when there is no light yet.
    if (taken_ || !other.gameObject().CompareTag("Player")) return;
    taken_ = true;  // several hull colliders may enter in one step
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play("bonus from the sea", 1);
    MoneyBehaviour::AddMoney(Payout());
    if (MainScript* battle = MainScript::S().instance.Get())
        battle->AddMoneyAnimation(Payout(), transform().position());
    engine::Destroy(light_.Get());
    engine::Destroy(&gameObject());
}
