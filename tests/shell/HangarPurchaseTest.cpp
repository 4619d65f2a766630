/*
 * Drives the hangar through its buttons and checks that the wallet, the saved keys, the panels and
 * the events agree after a purchase or an upgrade. A case begins with Open, which wipes and seeds
 * the store, builds the scene and subscribes the counters last, so nothing from the opening is
 * counted. Choose clicks a ship button and waits out the camera flight before the panel is read.
 * Results come from the texts on screen and from the store, so a case fails when the two drift
 * apart.
 */
#include <gtest/gtest.h>

#include <string>

#include "HangarTest.h"
#include "foundation/KeystashHelper.h"
#include "platform/core/World.h"
#include "scenes/HangarShips.h"
#include "shell/ButtonBuyShip.h"
#include "shell/MoneyBehaviour.h"
#include "shell/PanelOpenShipIndicators.h"
#include "shell/PayableShip.h"

namespace {

using engine::GameObject;

class HangarPurchaseTest : public shell_test::HangarTest {
protected:
    // The hangar with `wallet` coins; purchase announcements and refusals are counted.
    void Open(int wallet, const std::function<void()>& before = nullptr) {
        // The lambda runs after the store is cleared and before the scene boots, so the hangar
        // already finds the wallet and any extra keys when it first reads them. Holding `before`
        // by reference works because OpenHangar calls the lambda before it returns.
        OpenHangar([wallet, &before] {
            MoneyBehaviour::MoneyAmount(wallet);
            if (before) before();
        });
        // Table tests call Open once per case on the same fixture, so the counts restart here.
        // Expecting 0 or 1 in later cases also relies on the engine restart having dropped the
        // earlier subscriptions.
        bought = refusals = 0;
        ButtonBuyShip::S().OnBuyShip.Subscribe([this](ShipCoreController*) { ++bought; });
        MoneyBehaviour::S().OnMoneyTransationStatus.Subscribe([this](bool ok) { refusals += ok ? 0 : 1; });
    }

    static bool SchoonerBought() { return KeystashHelper::GetInt(scenes::BoughtKey(ShipType::Shooner)) == 1; }

    int bought = 0;
    int refusals = 0;
};

struct BuyCase {
    const char* name;
    int wallet;
    int walletAfter;
    bool boughtAfter;
    int refusals;
};

// The schooner costs 1500.
TEST_F(HangarPurchaseTest, BuyingPaysThePriceWhenTheWalletHoldsIt) {
    // The rows sit around the price: 1500 - 1500 leaves 0 and still buys, while 1499 is one coin
    // short, so the wallet stays as it was and one refusal is counted.
    const BuyCase cases[] = {
        {"enough coins", 2000, 500, true, 0},
        {"exactly the price", 1500, 0, true, 0},
        {"too few", 1499, 1499, false, 1},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.wallet);
        Choose("Shooner");
        EXPECT_EQ(TextAt("Canvas/ShipPanel/Buy/Price"), "1500");
        EXPECT_EQ(TextAt("Canvas/ShipPanel/Health/Value"), "400");
        EXPECT_EQ(TextAt("Canvas/ShipPanel/Speed/Value"), "0.13");
        ASSERT_TRUE(engine::UI::Click("Canvas/ShipPanel/Buy"));
        EXPECT_EQ(MoneyBehaviour::MoneyAmount(), c.walletAfter);
        EXPECT_EQ(TextAt("Canvas/Money/Amount"), std::to_string(c.walletAfter));  // no count-down
        EXPECT_EQ(SchoonerBought(), c.boughtAfter);
        EXPECT_EQ(bought, c.boughtAfter ? 1 : 0);
        EXPECT_EQ(refusals, c.refusals);
        // A purchase turns the panel of a ship for sale into the bought ship's, with no flight.
        EXPECT_EQ(Shows("Canvas/ShipPanel"), !c.boughtAfter);
        EXPECT_EQ(Shows("Canvas/OpenShipPanel"), c.boughtAfter);
        // Play follows ownership: it cannot be pressed while the chosen ship is still for sale.
        EXPECT_EQ(CanPress("Canvas/Play"), c.boughtAfter);
        if (c.boughtAfter) {
            EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Health/Value"), "400");
        }
    }
}

// The button pays only for a ship that is for sale: one bought already, or one that is not
// sold at all, costs nothing.
TEST_F(HangarPurchaseTest, ABuyRequestForAShipNotForSaleTakesNoCoins) {
    // 5000 coins cover the price of 1500, so an unchanged wallet shows that the ship's status
    // stopped the payment, not a lack of money.
    Open(5000, [] { KeystashHelper::SetInt(scenes::BoughtKey(ShipType::Shooner), 1); });
    Choose("Shooner");
    // GameObject::Find returns null for a hidden object, so the button is reached from the canvas
    // through its transform.
    engine::Transform* buy = GameObject::Find("Canvas")->transform().Find("ShipPanel/Buy");  // hidden
    ASSERT_NE(buy, nullptr);
    buy->gameObject().GetComponent<ButtonBuyShip>()->ButtonClicked();
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 5000);
    EXPECT_EQ(bought, 0);

    // Without its PayableShip the drakar is not sold at all. The frame stepped next lets the
    // removal take effect before the ship is chosen.
    engine::Destroy(GameObject::Find("Ships/drakar")->GetComponent<PayableShip>());
    engine->StepFrames(1);
    Choose("Drakar");
    EXPECT_TRUE(Shows("Canvas/OpenShipPanel"));
    buy->gameObject().GetComponent<ButtonBuyShip>()->ButtonClicked();
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 5000);
    EXPECT_EQ(bought, 0);
}

struct UpgradeCase {
    const char* name;
    int wallet;
    int level;
    int walletAfter;
    int levelAfter;
    std::string value;  // the row's value afterwards
    bool maxAfter;
};

// The corvette's health: 300, 40 a level up to level 5, 100 coins a level.
TEST_F(HangarPurchaseTest, UpgradingPaysOneLevelAtATimeUpToTheMaximum) {
    // Values follow 300 + 40 * level: level 1 gives 340 and level 5 gives 500. The last row pays
    // its only 100 coins to reach the maximum, where the button and the cost give way to Max.
    const UpgradeCase cases[] = {
        {"enough coins", 150, 0, 50, 1, "340", false},
        {"too few", 99, 0, 99, 0, "300", false},
        {"to the last level", 100, 4, 0, 5, "500", true},
    };
    for (const UpgradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No Choose is needed, since an otherwise empty store opens on the corvette's panel.
        Open(c.wallet, [&c] { KeystashHelper::SetInt("corvette_Health", c.level); });
        EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Health/Step"), "+40");
        EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Health/Cost"), "100");
        ASSERT_TRUE(engine::UI::Click("Canvas/OpenShipPanel/Health/Upgrade"));
        EXPECT_EQ(MoneyBehaviour::MoneyAmount(), c.walletAfter);
        // The wallet display counts the payment down a coin a frame.
        const int paid = c.wallet - c.walletAfter;
        // The first coin is already gone when the click returns: 150 coins with 100 to pay show
        // 149. After a refusal `paid` is 0 and the text stays at 99.
        EXPECT_EQ(TextAt("Canvas/Money/Amount"), std::to_string(c.wallet - (paid > 0 ? 1 : 0)));
        engine->StepFrames(paid);
        EXPECT_EQ(TextAt("Canvas/Money/Amount"), std::to_string(c.walletAfter));
        EXPECT_EQ(KeystashHelper::GetInt("corvette_Health"), c.levelAfter);
        EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Health/Value"), c.value);
        EXPECT_EQ(Shows("Canvas/OpenShipPanel/Health/Max"), c.maxAfter);
        EXPECT_EQ(Shows("Canvas/OpenShipPanel/Health/Upgrade"), !c.maxAfter);
        EXPECT_EQ(Shows("Canvas/OpenShipPanel/Health/Cost"), !c.maxAfter);
        EXPECT_EQ(refusals, c.walletAfter == c.wallet ? 1 : 0);
    }
}

TEST_F(HangarPurchaseTest, AParameterAtItsMaximumShowsTheMaximumPanelAndCannotBeRaised) {
    Open(1000, [] { KeystashHelper::SetInt("corvette_Damage", 5); });
    EXPECT_TRUE(Shows("Canvas/OpenShipPanel/Damage/Max"));
    EXPECT_FALSE(Shows("Canvas/OpenShipPanel/Damage/Upgrade"));
    EXPECT_FALSE(Shows("Canvas/OpenShipPanel/Damage/Step"));
    EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Damage/Value"), "40");
    EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Speed/Value"), "0.14");
    EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Speed/Step"), "+0.02");

    // Called directly because the Upgrade button is hidden at level 5. The wallet of 1000 covers
    // the 150, so only the maximum can stop the payment.
    At<PanelOpenShipIndicators>("Canvas/OpenShipPanel")->UpgradeDamage(150);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 1000);
    EXPECT_EQ(KeystashHelper::GetInt("corvette_Damage"), 5);
}

}  // namespace
