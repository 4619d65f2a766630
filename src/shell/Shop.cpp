/*
 * Runs the port shop: the trigger zone drives EnterShop and ExitShop, which toggle the entry
 * button, and IntoShopButton hands over to the menu and refreshes the goods. Money, ball count and
 * most upgrades live in the battle's shared statics, so prices are checked against the live values
 * and not a copy. The goods methods go through Buy, which charges first and then runs the effect
 * passed to it. Awake publishes the instance through which the trigger finds the shop.
 */
#include "shell/Shop.h"

#include <functional>
#include <string>

#include "battle/MainScript.h"
#include "battle/NGameMenu.h"
#include "battle/ShipPlayer.h"
#include "foundation/CustomAudioSource.h"
#include "foundation/SoundPlayer.h"
#include "platform/core/RunState.h"
#include "platform/input/Input.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}
}  // namespace

Shop::Statics& Shop::S() { return engine::PerRun<Statics>(); }

void Shop::Awake() { S().instance = this; }

void Shop::Start() {
    RefreshMoneyText();
    ShowCores();
}

void Shop::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && InShop()) GameFromShop();
}

// Without a menu this is false, so the back key is then ignored here.
bool Shop::InShop() const { return Ngame && Ngame->State() == NGameMenuState::Shop; }

void Shop::EnterShop() {
    // Rings once per visit: repeated enter events stay silent until ExitShop clears the flag.
    if (!ShopEnterSound) {
        if (SoundPlayer* player = SoundPlayer::Instance()) player->Play("bell of port", 1);
        ShopEnterSound = true;
    }
    Show(IntoShop, true);
}

void Shop::ExitShop() {
    ShopEnterSound = false;
    Show(IntoShop, false);
}

void Shop::IntoShopButton() {
    if (Ngame) Ngame->OnShopEnter();
    if (MainScript && MainScript->CASource) MainScript->CASource->SetEnabled(true);
    RefreshGoods();
}

void Shop::GameFromShop() {
    if (Ngame) Ngame->GameFromShop();
}

void Shop::RefreshGoods() {
    // The leading :: is needed because the member MainScript hides the class of that name inside
    // Shop.
    const ::MainScript::Statics& battle = ::MainScript::S();
    Write(textLocalMoney, battle.Money);
    Show(btnRepairAdd, battle.Money >= kRepairPrice);
    Show(btnCoresCountAdd, battle.Money >= kCoresPrice);
    Show(btnSpeedAdd, battle.Money >= kSpeedPrice);
    // The limit is tested before the purchase: at 4 the button is still offered, buying makes it
    // 5, and the refresh after the effect hides it.
    Show(btnCoresAdd, battle.Money >= kCoresPerShotPrice && battle.CoresPerShot <= kMaxCoresPerShot);
    Show(btnLifeAdd, battle.Money >= kLifePrice);
}

// The goods are refreshed once paid (what the money no longer pays disappears) and again once
// the effect is applied (the fifth extra ball per gun takes its own button away).
void Shop::Buy(int price, const std::function<void()>& effect) {
    // Short money would leave 0 behind and give the goods for nothing.
    if (::MainScript::S().Money < price) return;
    ::MainScript::RobMoney(price);
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play("coins", 1);
    RefreshGoods();
    RefreshMoneyText();
    effect();
    RefreshGoods();
}

void Shop::GetRepair() {
    Buy(kRepairPrice, [] {
        if (::MainScript* battle = ::MainScript::S().instance.Get()) battle->FullHeals();
    });
}

void Shop::BuyCores() {
    Buy(kCoresPrice, [this] {
        ::MainScript::S().CoresCount += 10;
        // Needed here because RefreshGoods rewrites the money and the buttons but not the ball
        // count.
        ShowCores();
    });
}

void Shop::AddMaxSpeed() {
    Buy(kSpeedPrice, [this] {
        if (!MainShip) return;
        if (auto* ship = MainShip->GetComponentInChildren<ShipPlayer>()) ship->accel += 100;
    });
}

void Shop::AddMaxCores() {
    Buy(kCoresPerShotPrice, [] { ::MainScript::S().CoresPerShot += 1; });
}

void Shop::AddMaxLife() {
    Buy(kLifePrice, [] { ::MainScript::S().maxHealth += 20; });
}

void Shop::RefreshMoneyText() { Write(textMainMoney, ::MainScript::S().Money); }

void Shop::ShowCores() { Write(textCoresCount, ::MainScript::S().CoresCount); }
