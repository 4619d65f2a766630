/*
 * Checks the port shop from entry to exit: which goods it offers, what a purchase takes and gives,
 * how the port's zone shows the way in, and who answers the back key. The shop, the menu and the
 * battle state are separate objects that the fixture joins by hand, and the tests set money and
 * health directly in the battle state that the shop reads. Entering moves the menu to its Shop
 * state, and leaving brings it back to Normal. Sounds are judged by the names of the one-shots
 * played so far in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/MainScript.h"
#include "battle/NGameMenu.h"
#include "battle/ShipIndicators.h"
#include "battle/ShipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Widgets.h"
#include "shell/Shop.h"
#include "shell/ShopTrig.h"
#include "support/EngineFixture.h"
#include "support/SoundEffects.h"

namespace {

// A port shop in a battle of the older branch: the menu (its own back key off, so that only the
// shop hears it), the battle state of a ship of health 100, the ship and the shop's widgets.
class PortShopTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartRun();
    }

    void StartRun() {
        StartEngine();
        // The health is in place before the battle object is created; ShortMoneyBuysNothing later
        // expects a maxHealth of 100.
        ShipIndicators::S().statShipIndicators.hp = 100;
        testing_support::AddSoundPlayer();
        menu = engine::GameObject::Create("GameMenu")->AddComponent<NGameMenu>();
        menu->UseKeyboardEvents = false;
        battle = engine::GameObject::Create("MainScript")->AddComponent<MainScript>();
        ship = engine::GameObject::Create("MainShip");
        ship->SetTag("Player");
        // Without gravity the ship stays where a test puts it, which the port test needs while it
        // steps frames.
        ship->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        ship->AddComponent<engine::BoxCollider>()->SetSize({8, 6, 30});
        shipPlayer = ship->AddComponent<ShipPlayer>();
        shop = engine::GameObject::Create("Shop")->AddComponent<Shop>();
        shop->Ngame = menu;
        shop->MainShip = ship;
        shop->MainScript = battle;
        // Writes a new child object into each of these shop fields. The names matter, since
        // Offered returns them. Only the first entry spells out std::pair: it fixes the element
        // type for the braced ones after it.
        for (auto [field, name] : {std::pair{&shop->btnRepairAdd, "Repair"},
                                   {&shop->btnCoresCountAdd, "Cores"},
                                   {&shop->btnSpeedAdd, "Speed"},
                                   {&shop->btnCoresAdd, "CoresPerShot"},
                                   {&shop->btnLifeAdd, "Life"},
                                   {&shop->IntoShop, "IntoShop"}})
            *field = engine::GameObject::Create(name, &shop->transform());
        shop->textMainMoney = engine::GameObject::Create("MainMoney")->AddComponent<engine::Text>();
        shop->textLocalMoney = engine::GameObject::Create("LocalMoney")->AddComponent<engine::Text>();
        shop->textCoresCount = engine::GameObject::Create("CoresCount")->AddComponent<engine::Text>();
        // The frame is stepped only now, so that anything the components do on their first frame
        // finds the shop's fields filled.
        engine->StepFrames(1);
    }

    // Looks at each button's own active flag and returns the names given in StartRun. The way in
    // is no good and is left out.
    std::set<std::string> Offered() const {
        std::set<std::string> shown;
        for (const auto* button : {&shop->btnRepairAdd, &shop->btnCoresCountAdd, &shop->btnSpeedAdd,
                                   &shop->btnCoresAdd, &shop->btnLifeAdd})
            if ((*button)->activeSelf()) shown.insert((*button)->name());
        return shown;
    }

    // Counts over the whole test so far, not since the last call, so a second visit is expected to
    // read 2.
    static int Bells() {
        const auto names = testing_support::OneShotNames();
        return static_cast<int>(std::count(names.begin(), names.end(), "bell of port"));
    }

    NGameMenu* menu = nullptr;
    MainScript* battle = nullptr;
    engine::GameObject* ship = nullptr;
    ShipPlayer* shipPlayer = nullptr;
    Shop* shop = nullptr;
};

// Each good is offered while the money pays it; the sixth extra ball per gun is never offered.
TEST_F(PortShopTest, TheGoodsOnOfferFollowTheMoney) {
    struct Case {
        int money;
        int coresPerShot;
        std::set<std::string> offered;
    };
    // The rows sit on the prices of 10, 100, 200 and 300: 250 is too little for Speed, exactly 300
    // is enough, 99 misses Repair by one and 9 misses even Cores. With five extra balls, even 1000
    // does not bring CoresPerShot back.
    const Case cases[] = {
        {250, 0, {"Repair", "Cores", "CoresPerShot", "Life"}},
        {300, 4, {"Repair", "Cores", "Speed", "CoresPerShot", "Life"}},
        {1000, 5, {"Repair", "Cores", "Speed", "Life"}},
        {99, 0, {"Cores"}},
        {9, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        // Money and ball count are set before entering, as the offer is read right after it with
        // no frame in between.
        MainScript::S().Money = c.money;
        MainScript::S().CoresPerShot = c.coresPerShot;
        shop->IntoShopButton();
        EXPECT_EQ(menu->State(), NGameMenuState::Shop);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(shop->textLocalMoney->text, std::to_string(c.money));
        // Leaves the shop so that the next row has to enter it anew; otherwise its State check
        // would pass on the previous row's state.
        shop->GameFromShop();
    }
}

TEST_F(PortShopTest, EachPurchasePaysAndGivesItsGoods) {
    MainScript::S().Money = 1000;
    MainScript::S().health = 30;
    // Read before buying, because the test checks the gain of 100 and not a fixed final value.
    const float accel = shipPlayer->accel;
    shop->IntoShopButton();
    // Repair comes before AddMaxLife, so it fills health from 30 up to the unraised maximum of
    // 100.
    shop->GetRepair();
    EXPECT_FLOAT_EQ(MainScript::S().health, 100);
    shop->BuyCores();
    EXPECT_EQ(MainScript::S().CoresCount, MainScript::kCoresAtStart + 10);
    EXPECT_EQ(shop->textCoresCount->text, std::to_string(MainScript::kCoresAtStart + 10));
    shop->AddMaxSpeed();
    EXPECT_FLOAT_EQ(shipPlayer->accel, accel + 100);
    shop->AddMaxCores();
    EXPECT_EQ(MainScript::S().CoresPerShot, 1);
    shop->AddMaxLife();
    EXPECT_FLOAT_EQ(MainScript::S().maxHealth, 120);
    EXPECT_EQ(MainScript::S().Money, 1000 - 100 - 10 - 300 - 200 - 200);
    EXPECT_EQ(shop->textMainMoney->text, "190");
    // The purchases cost 810 together, and the 190 left still pays Repair at 100 and Cores at 10,
    // but not the goods at 200 and 300. The offer has to shrink by itself, as the shop is not
    // entered again.
    EXPECT_EQ(Offered(), (std::set<std::string>{"Repair", "Cores"}));
    EXPECT_EQ(testing_support::OneShotNames(), std::vector<std::string>(5, "coins"));
}

// Money short of the price buys nothing: no payment, no goods, no sound.
TEST_F(PortShopTest, ShortMoneyBuysNothing) {
    // Below both prices tried here, 100 and 200. The shop is not entered and the methods are
    // called directly, so the refusal must come from the purchase itself and not from a hidden
    // button.
    MainScript::S().Money = 50;
    MainScript::S().health = 30;
    shop->GetRepair();
    shop->AddMaxLife();
    EXPECT_EQ(MainScript::S().Money, 50);
    EXPECT_FLOAT_EQ(MainScript::S().health, 30);
    EXPECT_FLOAT_EQ(MainScript::S().maxHealth, 100);
    EXPECT_TRUE(testing_support::OneShotNames().empty());
}

// The bell rings once per visit of the port's zone; the way in shows while inside.
TEST_F(PortShopTest, TheTriggerOffersTheWayInWithOneBellPerVisit) {
    auto* port = engine::GameObject::Create("Port");
    // The port lies 200 along z from the ship's start at the origin, so the visit begins only when
    // the test moves the ship.
    port->transform().SetPosition({0, 0, 200});
    auto* zone = port->AddComponent<engine::BoxCollider>();
    zone->SetSize({60, 20, 60});
    zone->SetIsTrigger(true);
    port->AddComponent<ShopTrig>();
    // Hidden first, so that finding it active later proves the trigger showed it.
    shop->IntoShop->SetActive(false);

    ship->transform().SetPosition({0, 0, 200});
    engine->StepFrames(5);
    EXPECT_TRUE(shop->IntoShop->activeSelf());
    EXPECT_EQ(Bells(), 1);
    shop->EnterShop();  // a second hull part entering
    EXPECT_EQ(Bells(), 1);

    // Moving out must both hide the way in and let the bell ring again; the total of 2 below is
    // one ring for each visit.
    ship->transform().SetPosition({0, 0, 0});
    engine->StepFrames(5);
    EXPECT_FALSE(shop->IntoShop->activeSelf());
    ship->transform().SetPosition({0, 0, 200});
    engine->StepFrames(5);
    EXPECT_EQ(Bells(), 2);
}

// The back key leaves the shop; in any other state the shop leaves it to the menu.
TEST_F(PortShopTest, TheBackKeyLeavesOnlyTheShop) {
    struct Case {
        const char* name;
        void (*enter)(NGameMenu&);
        NGameMenuState after;
    };
    // Only the shop row changes state on the key. The others must end in the state they entered.
    const Case cases[] = {
        {"shop", [](NGameMenu& m) { m.OnShopEnter(); }, NGameMenuState::Normal},
        {"won", [](NGameMenu& m) { m.OnWon(); }, NGameMenuState::Win},
        {"lost", [](NGameMenu& m) { m.OnLost(); }, NGameMenuState::Loss},
        {"paused", [](NGameMenu& m) { m.OnPauseButton_Click(); }, NGameMenuState::Pause},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter(*menu);
        engine::Input::PressKey(engine::KeyCode::Escape);
        engine->StepFrames(2);
        EXPECT_EQ(menu->State(), c.after);
        // The won, lost and paused rows still hold their state after the key, so play is resumed
        // before the next row.
        menu->OnPlayBackButton_Click();
    }
}

// With the menu's own back key on, a press in the shop only leaves it, even when the shop
// updates before the menu.
TEST_F(PortShopTest, TheBackKeyInTheShopIsNotAlsoAPause) {
    // Begins a new run, so the objects made in SetUp belong to the old one and the fixture's
    // pointers are not used below.
    StartEngine();
    // Created ahead of the menu to get the update order under test. UseKeyboardEvents is left as
    // it comes, unlike in StartRun.
    auto* shopFirst = engine::GameObject::Create("Shop")->AddComponent<Shop>();
    auto* keyedMenu = engine::GameObject::Create("GameMenu")->AddComponent<NGameMenu>();
    shopFirst->Ngame = keyedMenu;
    engine->StepFrames(1);
    keyedMenu->OnShopEnter();
    engine::Input::PressKey(engine::KeyCode::Escape);
    engine->StepFrames(2);
    // If both took the same press, the shop would go to Normal and the menu would then pause,
    // ending in Pause.
    EXPECT_EQ(keyedMenu->State(), NGameMenuState::Normal);
}

}  // namespace
