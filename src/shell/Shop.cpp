#include "shell/Shop.h"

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

void Shop::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && InShop()) GameFromShop();
}

bool Shop::InShop() const { return Ngame && Ngame->State() == NGameMenuState::Shop; }

void Shop::EnterShop() {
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
    const ::MainScript::Statics& battle = ::MainScript::S();
    Write(textLocalMoney, battle.Money);
    Show(btnRepairAdd, battle.Money >= kRepairPrice);
    Show(btnCoresCountAdd, battle.Money >= kCoresPrice);
    Show(btnSpeedAdd, battle.Money >= kSpeedPrice);
    Show(btnCoresAdd, battle.Money >= kCoresPerShotPrice && battle.CoresPerShot <= kMaxCoresPerShot);
    Show(btnLifeAdd, battle.Money >= kLifePrice);
}

bool Shop::Pay(int price) {
    // Short money would leave 0 behind and give the goods for nothing.
    if (::MainScript::S().Money < price) return false;
    ::MainScript::RobMoney(price);
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play("coins", 1);
    RefreshGoods();
    RefreshMoneyText();
    return true;
}

void Shop::GetRepair() {
    if (Pay(kRepairPrice))
        if (::MainScript* battle = ::MainScript::S().instance.Get()) battle->FullHeals();
}

void Shop::BuyCores() {
    if (!Pay(kCoresPrice)) return;
    ::MainScript::S().CoresCount += 10;
    ShowCores();
}

void Shop::AddMaxSpeed() {
    if (Pay(kSpeedPrice) && MainShip)
        if (auto* ship = MainShip->GetComponentInChildren<ShipPlayer>()) ship->accel += 100;
}

void Shop::AddMaxCores() {
    if (Pay(kCoresPerShotPrice)) ::MainScript::S().CoresPerShot += 1;
}

void Shop::AddMaxLife() {
    if (Pay(kLifePrice)) ::MainScript::S().maxHealth += 20;
}

void Shop::RefreshMoneyText() { Write(textMainMoney, ::MainScript::S().Money); }

void Shop::ShowCores() { Write(textCoresCount, ::MainScript::S().CoresCount); }
