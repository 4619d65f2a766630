/*
 * Ends an enemy ball on a hit or a fall, both through Remove. A hit hands its damage to MainScript
 * and sets the flash flags shared through BoatController, whose Update plays the sound and times
 * the flash.
 */
#include "battle/Attacked.h"

#include "battle/BoatController.h"
#include "battle/CoreBih.h"
#include "battle/MainScript.h"
#include "battle/NGameMenu.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace {
constexpr float kLostBelowHeight = -10;
}  // namespace

void Attacked::Update() {
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    if (menu && menu->State() == NGameMenuState::Normal && transform().position().y < kLostBelowHeight)
        Remove();
}

void Attacked::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Collider* struck = collision.collider.Get();
    const engine::GameObject* body = collision.gameObject();
    // The tag may sit on the struck collider or on the object that the collision reports, so
    // either counts.
    const bool player = (struck && struck->CompareTag("Player")) || (body && body->CompareTag("Player"));
    if (spent_ || !player) return;
    spent_ = true;
    engine::Instantiate(ExplosionSmall, transform().position(), transform().rotation());
    BoatController::Statics& flash = BoatController::S();
    // Tested before DamageNow is set, so hits during a running flash ask for no second sound.
    if (!flash.DamageNow) flash.DamageNowSound = true;
    flash.DamageNow = true;
    const auto* core = GetComponent<CoreBih>();
    if (MainScript* battle = MainScript::S().instance.Get()) battle->Crash(core ? core->GetDamage() : 0);
    Remove();
}

void Attacked::Remove() {
    if (transform().childCount() > 0) transform().GetChild(0)->SetParent(nullptr);  // the trail stays
    engine::Destroy(&gameObject());
}
