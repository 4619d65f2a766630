#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class NGameMenu;
class MainScript;

// The port shop of an older battle: entering the port's trigger zone offers the way in with a
// bell; inside, the battle stands still in the menu's Shop state and the battle money buys
// repairs, cannon balls and upgrades for the rest of the battle.
class Shop : public engine::Component {
public:
    struct Statics {
        engine::Ref<Shop> instance;
    };
    static Statics& S();

    static constexpr int kRepairPrice = 100;
    static constexpr int kCoresPrice = 10;
    static constexpr int kSpeedPrice = 300;
    static constexpr int kCoresPerShotPrice = 200;
    static constexpr int kLifePrice = 200;
    static constexpr int kMaxCoresPerShot = 4;  // sold while at most this many

    engine::Ref<NGameMenu> Ngame;
    engine::Ref<engine::GameObject> MainShip;  // carries the ShipPlayer
    engine::Ref<::MainScript> MainScript;
    engine::Ref<engine::GameObject> btnRepairAdd, btnCoresCountAdd, btnSpeedAdd, btnCoresAdd, btnLifeAdd;
    engine::Ref<engine::GameObject> IntoShop;  // the port-entry button
    engine::Ref<engine::Text> textMainMoney, textLocalMoney, textCoresCount;
    bool ShopEnterSound = false;  // the bell has rung for this visit

    void Awake() override;
    void Start() override;
    // The back key leaves the shop, and only the shop: after the frame's updates, so that the
    // menu, which ignores the key in the shop, does not take the same press as a pause.
    void LateUpdate() override;

    // The port's trigger zone.
    void EnterShop();
    void ExitShop();
    void IntoShopButton();
    void GameFromShop();
    // The goods; each is bought only when the money pays its price.
    void GetRepair();
    void BuyCores();
    void AddMaxSpeed();
    void AddMaxCores();
    void AddMaxLife();
    void RefreshMoneyText();

private:
    bool InShop() const;
    void RefreshGoods();
    // Pays the price and applies the effect, when the money pays it.
    void Buy(int price, const std::function<void()>& effect);
    void ShowCores();
};
