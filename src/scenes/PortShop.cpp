/*
 * Builds the port ahead of the ship and the shop that opens there. The Shop component is the
 * centre: it receives the ship, the battle state, the read-outs and every button it controls, and
 * each click calls one of its methods. The game menu and the canvas labels are found by name and
 * used unchecked, so the battle HUD and the battle screen must be built first.
 */
#include "scenes/PortShop.h"

#include <functional>
#include <string>

#include "battle/MainScript.h"
#include "battle/NGameMenu.h"
#include "foundation/CustomAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Widgets.h"
#include "scenes/BattleCanvas.h"
#include "scenes/Models.h"
#include "scenes/SceneWidgets.h"
#include "shell/Shop.h"
#include "shell/ShopPanelSwitch.h"
#include "shell/ShopTrig.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

constexpr engine::Vector3 kPortAt{0, 0, 400};

void BuildPort(MainScript& battle) {
    GameObject* port = GameObject::Create("Port");
    port->transform().SetPosition(kPortAt);
    auto* zone = port->AddComponent<engine::BoxCollider>();
    zone->SetSize(kPortZone);
    // As a trigger the zone reports the ship without stopping it, so the ship can sail into the
    // port.
    zone->SetIsTrigger(true);
    AddModel(*port, models::kPort);
    port->AddComponent<ShopTrig>();
    GameObject* sound = GameObject::Create("HarbourSound", &port->transform());
    auto* source = sound->AddComponent<engine::AudioSource>();
    // Together with the disabled CustomAudioSource below, this keeps the harbour silent when the
    // battle loads.
    source->playOnAwake = false;
    auto* harbour = sound->AddComponent<CustomAudioSource>();
    harbour->SetEnabled(false);  // the shop turns it on
    battle.CASource = harbour;
}

// The name also selects the sprite: "Repair" uses "shop_Repair", so renaming a button needs a
// matching sprite. The method pointer lets one handler serve all the goods.
GameObject* Good(const char* name, GameObject& panel, float x, Ref<Shop> shop, void (Shop::*buy)()) {
    GameObject* button = PressableButton(name, panel, {x, 500}, std::string("shop_") + name);
    OnClick(*button, [shop, buy] {
        if (shop) (shop.Get()->*buy)();
    });
    return button;
}

}  // namespace

void BuildPortShop(GameObject& canvas, GameObject& ship, MainScript& battle) {
    BuildPort(battle);
    auto* shop = GameObject::Create("Shop")->AddComponent<Shop>();
    Ref<Shop> ref = shop;
    shop->Ngame = GameObject::Find("GameMenu")->GetComponent<NGameMenu>();
    shop->MainShip = &ship;
    shop->MainScript = &battle;
    shop->textMainMoney = GameObject::Find("Canvas/Money")->GetComponent<engine::Text>();
    shop->textCoresCount = GameObject::Find("Canvas/CoresCount")->GetComponent<engine::Text>();

    shop->IntoShop = PressableButton("IntoShop", canvas, {-460, 720}, "button_port");
    OnClick(*shop->IntoShop, [ref] {
        if (ref) ref->IntoShopButton();
    });
    shop->IntoShop->SetActive(false);  // until the ship is in the port

    GameObject* panel = Panel("ShopPanel", canvas, {0, 0}, {1400, 900});
    shop->textLocalMoney = Label("LocalMoney", *panel, {0, 380});
    // The goods stand in a row 250 apart, from -1300 to -300; a further one needs its own x and a
    // Shop method without arguments.
    shop->btnRepairAdd = Good("Repair", *panel, -1300, ref, &Shop::GetRepair);
    shop->btnCoresCountAdd = Good("Cores", *panel, -1050, ref, &Shop::BuyCores);
    shop->btnSpeedAdd = Good("Speed", *panel, -800, ref, &Shop::AddMaxSpeed);
    shop->btnCoresAdd = Good("CoresPerShot", *panel, -550, ref, &Shop::AddMaxCores);
    shop->btnLifeAdd = Good("Life", *panel, -300, ref, &Shop::AddMaxLife);
    OnClick(*PressableButton("Back", *panel, {-220, 200}, "button_back"), [ref] {
        if (ref) ref->GameFromShop();
    });
    panel->SetActive(false);
    // The switch sits on the Shop object, not on the panel it is given, so it stays active while
    // the panel is hidden.
    shop->gameObject().AddComponent<ShopPanelSwitch>()->panel = panel;
}

}  // namespace scenes
