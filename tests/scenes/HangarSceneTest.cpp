/*
 * Plays the hangar from the menu and follows its choices into the battle, the wallet and the saved
 * preferences. A test can put money, levels or statistics in place before the boot, then waits
 * until Play can be pressed and goes on by clicking. A clicked ship becomes the current one only
 * about a second later, so the tests step past that time before they read panels or press Play.
 * Ships for sale and owned ships are shown in two different panels, and the expected paths depend
 * on which applies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EnemyFireScene.h"
#include "foundation/AppSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "scenes/HangarShips.h"
#include "shell/MoneyBehaviour.h"
#include "shell/ShipAssets.h"
#include "shell/ShopAssets.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

// The whole game from its start-up scene: the hangar in the menu, then the battle it leads to.
class HangarSceneTest : public scenes_test::EnemyFireScene {
protected:
    bool StepUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames && !done(); ++i) engine->Step(kFrame);
        return done();
    }

    // A button that is not found counts as one that cannot be pressed, so a hidden Play and a
    // locked Play look the same here.
    static bool CanPress(const std::string& path) {
        const engine::Button* button = engine::UI::FindButton(path);
        return button && button->IsInteractable();
    }

    // A run on the data folder kept from the last one, up to the menu with Play offered.
    void BootToMenu(const std::function<void()>& before = nullptr) {
        StartEngine();
        // Runs with the engine up but no scene booted, so what it stores is there when the hangar
        // starts. The check is needed because calling an empty std::function throws.
        if (before) before();
        scenes::InstallGame();
        engine->Boot(0);
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    }

    void Choose(const std::string& shipButton) {
        ASSERT_TRUE(engine::UI::Click("Canvas/ShipButtons/" + shipButton)) << shipButton;
        // The battle test below finds the old choice still in force 0.9 seconds after a click and
        // the new one at 1.05 seconds, so a shorter wait could leave the previous ship current.
        engine->StepSeconds(1.05);
    }

    static std::string TextAt(const std::string& path) {
        const GameObject* object = GameObject::Find(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        // Gives "<hidden>" instead of an empty string, so a failed comparison tells a missing text
        // from a blank one.
        return text ? text->text : "<hidden>";
    }
};

constexpr const char* kBoosterPlay = "Canvas/BoosterShop/Panel/Play";

class HangarBattleTest : public HangarSceneTest, public ::testing::WithParamInterface<ShipType> {};

// Indexed by the numeric value of ShipType, so the order here must follow that enum.
const char* const kButtons[] = {"Corvette", "Shooner", "Drakar", "Frigate"};

// The ship chosen (and bought) in the hangar is the one the battle spawns, and an engaged
// enemy's volleys strike it.
TEST_P(HangarBattleTest, TheChosenShipSailsTheNextBattleAndTakesEnemyFire) {
    const std::string name = ShipAssets::Get(GetParam())->ShipName;
    // The amount has to cover whichever ship the parameter names, as the same sum is used for all
    // of them.
    ASSERT_NO_FATAL_FAILURE(BootToMenu([] { MoneyBehaviour::MoneyAmount(20000); }));
    ASSERT_TRUE(
        engine::UI::Click(std::string("Canvas/ShipButtons/") + kButtons[static_cast<int>(GetParam())]));
    engine->StepSeconds(0.9);
    EXPECT_EQ(AppSettings::CurrentShip(), "corvette");
    engine->StepSeconds(0.15);
    EXPECT_EQ(AppSettings::CurrentShip(), name);
    // An owned ship leaves Play open and needs no purchase. For the others Buy has to open it,
    // which the click on Play below then proves.
    if (!CanPress("Canvas/Play")) {
        ASSERT_TRUE(engine::UI::Click("Canvas/ShipPanel/Buy"));
    }

    ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Loca_1"; }));
    engine->StepFrames(1);
    for (ShipType other : {ShipType::Corvette, ShipType::Shooner, ShipType::Drakar, ShipType::Frigate}) {
        const std::string otherName = ShipAssets::Get(other)->ShipName;
        // Comparing the two truth values checks both directions: the chosen ship's clone must
        // exist, and the clones of the other three must not.
        EXPECT_EQ(GameObject::Find("Ship/" + otherName + "(Clone)") != nullptr, otherName == name)
            << otherName;
    }
    ASSERT_NO_FATAL_FAILURE(HoldTheShipForFire(name));
    EngagedEnemy(1, 40, 1);
    // Nine balls are three volleys of a class 1 enemy. One hit is enough, since this test asks
    // whether the spawned ship can be struck, not how often.
    FireAndLand(9, 40);
    EXPECT_GT(hits, 0) << fired.size() << " balls fired";
}

INSTANTIATE_TEST_SUITE_P(Ships, HangarBattleTest,
                         ::testing::Values(ShipType::Corvette, ShipType::Shooner, ShipType::Drakar,
                                           ShipType::Frigate),
                         [](const auto& info) { return ShipAssets::Get(info.param)->ShipName; });

TEST_F(HangarSceneTest, APurchaseIsSavedWithTheWalletAndTheChoice) {
    ASSERT_NO_FATAL_FAILURE(BootToMenu([] { MoneyBehaviour::MoneyAmount(2000); }));
    Choose("Shooner");
    EXPECT_FALSE(CanPress("Canvas/Play"));
    ASSERT_TRUE(engine::UI::Click("Canvas/ShipPanel/Buy"));
    EXPECT_TRUE(CanPress("Canvas/Play"));
    StopEngine();

    StartEngine();  // what the store file kept
    // Read before any scene is booted, so the values come from the store and not from the game's
    // own start-up.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(scenes::BoughtKey(ShipType::Shooner), 0), 1);
    // The wallet began with 2000, so the purchase took 1500.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MoneyAmount", 0), 500);
    EXPECT_EQ(engine::PlayerPrefs::GetString("CurrentShip", ""), "shooner");

    ASSERT_NO_FATAL_FAILURE(BootToMenu());
    // OpenShipPanel belongs to owned ships and ShipPanel to those for sale, so the bought ship
    // must come up as owned without being chosen again.
    EXPECT_NE(GameObject::Find("Canvas/OpenShipPanel"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/ShipPanel"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Money/Amount")->GetComponent<engine::Text>()->text, "500");
}

// A ship not paid for cannot be sailed: either Play, the menu's or the booster panel's, waits
// while the hangar shows it, even once a purchase's count-down on the wallet has ended.
TEST_F(HangarSceneTest, AShipForSaleIsNotSailedForFree) {
    for (const char* play : {"Canvas/Play", kBoosterPlay}) {
        SCOPED_TRACE(play);
        // Each round boots anew, because the last click of a round leaves the menu for the battle.
        ASSERT_NO_FATAL_FAILURE(BootToMenu([] { MoneyBehaviour::MoneyAmount(400); }));
        // The shop is opened in both rounds, even when the menu's Play is the one under test,
        // because the purchase below is made in it.
        ASSERT_TRUE(engine::UI::Click("Canvas/Boosters"));
        ASSERT_TRUE(StepUntil([] { return GameObject::Find("Canvas/BoosterShop/Panel") != nullptr; }, 30));
        Choose("Frigate");
        EXPECT_FALSE(engine::UI::Click(play));
        ASSERT_TRUE(engine::UI::Click("Canvas/BoosterShop/Panel/BuyCoins"));
        // Buying takes 150 of the 400. The shown amount is waited for because it counts down over
        // several frames.
        ASSERT_TRUE(StepUntil([] { return TextAt("Canvas/Money/Amount") == "250"; }));
        engine->StepFrames(2);
        EXPECT_FALSE(engine::UI::Click(play));
        // Gives a click that was wrongly accepted time to leave the menu before the scene is
        // checked.
        engine->StepFrames(30);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
        // With an owned ship the same button must work, which shows that the refusals above were
        // due to the ship and not to a wrong path.
        Choose("Corvette");
        EXPECT_TRUE(engine::UI::Click(play));
        EXPECT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Loca_1"; }));
    }
}

// The hangar shows the booster's doubled start values with the levels' steps in general format
// to 7 digits, as the sums read, not as single precision holds them (0.29999998).
TEST_F(HangarSceneTest, TheBoostedValuesShowToSevenDigits) {
    struct Case {
        const char* button;
        const char* ship;
        int speedLevel;
        const char* speed;
    };
    // The Shooner's speed is 0.13 without the booster, so 0.26 doubled; its two levels add 0.04 to
    // make 0.3.
    const Case cases[] = {
        {"Shooner", "shooner", 2, "0.3"}, {"Drakar", "drakar", 3, "0.3"}, {"Frigate", "frigate", 2, "0.24"}};
    ASSERT_NO_FATAL_FAILURE(BootToMenu([&cases] {
        MoneyBehaviour::MoneyAmount(20000);
        // The levels are stored under the lower-case ship name, while the hangar's buttons use the
        // capitalised one, so each case carries both.
        for (const Case& c : cases) engine::PlayerPrefs::SetInt(std::string(c.ship) + "_Speed", c.speedLevel);
    }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ship);
        Choose(c.button);
        EXPECT_EQ(TextAt("Canvas/ShipPanel/Speed/Value"), c.speed);
    }
    Choose("Drakar");
    // Buying moves the ship to the panel for owned ships, which has to format the same value alike
    // and also shows the next step.
    ASSERT_TRUE(engine::UI::Click("Canvas/ShipPanel/Buy"));
    EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Speed/Value"), "0.3");
    EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Speed/Step"), "+0.02");
}

// The ship panels show the ship again when the booster item changes, so that they show the
// start values it doubles or gives back.
TEST_F(HangarSceneTest, ThePanelsFollowTheBoosterItem) {
    ASSERT_NO_FATAL_FAILURE(BootToMenu());
    const auto booster = ShopAssets::BoosterItem();
    Choose("Shooner");
    // Nothing was set before the boot, so a fresh install already has the booster: 800 is twice
    // the 400 read after it is taken away.
    EXPECT_EQ(TextAt("Canvas/ShipPanel/Health/Value"), "800");
    booster->SetIsBought(false);
    // No frame is stepped after the change, so the panel has to be refreshed within the
    // SetIsBought call.
    EXPECT_EQ(TextAt("Canvas/ShipPanel/Health/Value"), "400");
    EXPECT_EQ(TextAt("Canvas/ShipPanel/Speed/Value"), "0.13");
    // The Corvette is owned, so this part covers the other panel, going from 300 back up to 600.
    Choose("Corvette");
    EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Health/Value"), "300");
    booster->SetIsBought(true);
    EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Health/Value"), "600");
    EXPECT_EQ(TextAt("Canvas/OpenShipPanel/Damage/Value"), "40");
}

TEST_F(HangarSceneTest, TheStatisticsPanelLocksTheHangarUntilBackOrTheBackKey) {
    ASSERT_NO_FATAL_FAILURE(BootToMenu([] {
        engine::PlayerPrefs::SetInt("totalBattlesCount", 3);
        engine::PlayerPrefs::SetInt("winsCount", 1);
    }));
    // Both images are looked up once and read in both rounds, so locking must change the colour of
    // these same objects.
    const auto* wallet = GameObject::Find("Canvas/Money")->GetComponent<engine::Image>();
    const auto* shipButton = GameObject::Find("Canvas/ShipButtons/Shooner")->GetComponent<engine::Image>();
    // The second round also shows that the panel can be opened again after it was closed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "Back" : "the back key");
        ASSERT_TRUE(engine::UI::Click("Canvas/Statistics"));
        engine->StepFrames(2);
        // One win in three battles is 33.3 percent, shown as a whole number without a sign.
        EXPECT_EQ(
            GameObject::Find("Canvas/StatisticsPanel/WinRate/Value")->GetComponent<engine::Text>()->text,
            "33");
        EXPECT_EQ(GameObject::Find("Canvas/Play"), nullptr);
        EXPECT_EQ(GameObject::Find("Canvas/Statistics"), nullptr);
        EXPECT_EQ(GameObject::Find("Canvas/OpenShipPanel"), nullptr);
        EXPECT_FALSE(CanPress("Canvas/ShipButtons/Shooner"));
        EXPECT_FLOAT_EQ(wallet->color.a, 0.7f);
        EXPECT_FLOAT_EQ(shipButton->color.a, 0.5f);  // not the shown ship's

        if (round == 0)
            ASSERT_TRUE(engine::UI::Click("Canvas/StatisticsPanel/Back"));
        else
            engine::Input::PressKey(engine::KeyCode::Escape);
        engine->StepFrames(2);
        EXPECT_EQ(GameObject::Find("Canvas/StatisticsPanel"), nullptr);
        EXPECT_NE(GameObject::Find("Canvas/Statistics"), nullptr);
        EXPECT_NE(GameObject::Find("Canvas/OpenShipPanel"), nullptr);
        EXPECT_TRUE(CanPress("Canvas/Play"));
        EXPECT_TRUE(CanPress("Canvas/ShipButtons/Shooner"));
        EXPECT_FLOAT_EQ(wallet->color.a, 1);
        // This button is at 0.5 whether locked or not, because its ship is not the one shown; only
        // CanPress tells the two states apart, while the wallet goes from 0.7 back to 1.
        EXPECT_FLOAT_EQ(shipButton->color.a, 0.5f);
    }
}

}  // namespace
