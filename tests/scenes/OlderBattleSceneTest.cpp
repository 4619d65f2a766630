#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/BoatController.h"
#include "battle/EnemyShip.h"
#include "battle/MainScript.h"
#include "battle/NGameMenu.h"
#include "battle/ShipPlayer.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UI.h"
#include "support/AdDeviceScope.h"
#include "support/AppTest.h"
#include "support/SoundEffects.h"

namespace {

using engine::GameObject;

// The whole app, from the menu straight into the older branch's battle scene.
class OlderBattleSceneTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartApp();
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
        engine::SceneManager::LoadScene("Loca_2");
        ASSERT_TRUE(
            StepUntil([] { return InScene("Loca_2") && EnemyShip::S().listTEnemyShips.size() == 2; }));
        engine->StepFrames(2);  // the enemies' first frame
        ship = GameObject::Find("Ship");
        boat = ship->GetComponent<BoatController>();
    }

    static EnemyShip& Enemy(std::size_t i) {
        return *EnemyShip::S().listTEnemyShips.at(i)->GetComponent<EnemyShip>();
    }
    static void MoveTo(EnemyShip& enemy, engine::Vector3 at) { enemy.transform().SetPosition(at); }
    static NGameMenuState State() { return NGameMenu::S().Instance->State(); }

    GameObject* ship = nullptr;
    BoatController* boat = nullptr;
};

// Broadsides from the left sink one enemy abeam; the other, engaged close by, is boarded and
// sinks too; the result pays the win.
TEST_F(OlderBattleSceneTest, BroadsidesAndABoardingWinTheBattle) {
    testing_support::AdDeviceScope noAds("none");
    MainScript::S().CoresPerShot = 4;  // as bought in the port: five balls a gun
    EnemyShip& abeam = Enemy(0);
    EnemyShip& alongside = Enemy(1);
    MoveTo(abeam, {-45, 0, 0});
    MoveTo(alongside, {2000, 0, 4000});
    ASSERT_TRUE(engine::UI::Click("Canvas/LeftButton"));
    EXPECT_TRUE(Shows("Canvas/FireButton"));
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!boat->isAtack) engine::UI::Click("Canvas/FireButton");
            return abeam.IsDrown();
        },
        60 * 60));

    // Weakened below a third, the enemy alongside smokes and burns until it is boarded.
    alongside.SetEnemyHealth(alongside.MaxEnemyHealth / 4);
    MoveTo(alongside, {40, 0, 20});
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/SturmButton"); }, 600));
    EXPECT_TRUE(Shows("Steam(Clone)"));
    EXPECT_TRUE(Shows("Fire(Clone)"));
    const int health = static_cast<int>(MainScript::S().health);
    ASSERT_TRUE(engine::UI::Click("Canvas/SturmButton"));
    EXPECT_TRUE(Shows("Canvas/SturmSprite"));
    ASSERT_TRUE(StepUntil([&] { return alongside.IsDrown(); }, 600));
    EXPECT_LT(MainScript::S().health, health);
    EXPECT_GE(MainScript::S().Money, 100);
    EXPECT_FALSE(Shows("Steam(Clone)"));
    EXPECT_FALSE(Shows("Fire(Clone)"));

    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/Result/Win"); }, 600));
    EXPECT_EQ(State(), NGameMenuState::Win);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("winsCount"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("lastHits"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MoneyAmount"), 50);
}

// An enemy alongside fires until the ship sinks; the result pays the loss.
TEST_F(OlderBattleSceneTest, EnemyFireSinksTheShipAndTheResultPaysTheLoss) {
    testing_support::AdDeviceScope noAds("none");
    MainScript::S().health = 25;
    MoveTo(Enemy(0), {-40, 0, 0});
    MoveTo(Enemy(1), {2000, 0, 4000});
    ASSERT_TRUE(StepUntil([] { return MainScript::S().health <= 0; }, 60 * 60));
    EXPECT_EQ(State(), NGameMenuState::Loss);
    EXPECT_TRUE(Shows("Canvas/Result/Loss"));
    EXPECT_TRUE(ship->GetComponent<ShipPlayer>()->isDrown);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    const auto sounds = testing_support::OneShotNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "game loose"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalBattlesCount"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("winsCount"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MoneyAmount"), 10);
}

// The port's zone offers the shop; it opens into the Shop state and closes by its back button
// and by the back key; leaving the zone takes the offer away.
TEST_F(OlderBattleSceneTest, ThePortShopOpensInThePortAndClosesByButtonAndBackKey) {
    EXPECT_FALSE(Shows("Canvas/IntoShop"));
    ship->transform().SetPosition({0, 0, 400});
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/IntoShop"); }, 10));
    EXPECT_EQ(testing_support::OneShotNames().back(), "bell of port");

    ASSERT_TRUE(engine::UI::Click("Canvas/IntoShop"));
    engine->StepFrames(1);
    EXPECT_EQ(State(), NGameMenuState::Shop);
    EXPECT_TRUE(Shows("Canvas/ShopPanel"));
    EXPECT_FALSE(Shows("Canvas/ShopPanel/Cores"));  // nothing on offer for a battle money of 0
    engine::Input::PressKey(engine::KeyCode::Escape);
    engine->StepFrames(2);
    EXPECT_EQ(State(), NGameMenuState::Normal);
    EXPECT_FALSE(Shows("Canvas/ShopPanel"));

    ASSERT_TRUE(engine::UI::Click("Canvas/IntoShop"));
    engine->StepFrames(1);
    ASSERT_TRUE(engine::UI::Click("Canvas/ShopPanel/Back"));
    engine->StepFrames(1);
    EXPECT_EQ(State(), NGameMenuState::Normal);
    EXPECT_FALSE(Shows("Canvas/ShopPanel"));

    ship->transform().SetPosition({0, 0, 0});
    ASSERT_TRUE(StepUntil([] { return !Shows("Canvas/IntoShop"); }, 10));
}

// An engaged enemy alongside in the port: the boarding button shows while the battle runs. A
// press in the frame the pause or the shop opens (before the button hides) boards nothing, and
// the button stays hidden while they stand; leaving either runs the battle on, not paused.
TEST_F(OlderBattleSceneTest, ThePauseAndTheShopHoldTheBoardingAndLeavingThemRunsTheBattleOn) {
    struct Case {
        const char* open;
        const char* leave;
        NGameMenuState state;
    };
    const Case cases[] = {
        {"Canvas/Pause", "Canvas/PausePanel/Resume", NGameMenuState::Pause},
        {"Canvas/IntoShop", "Canvas/ShopPanel/Back", NGameMenuState::Shop},
    };
    ship->transform().SetPosition({0, 0, 400});  // in the port
    MoveTo(Enemy(1), {2000, 0, 4000});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        MoveTo(Enemy(0), {40, 0, 420});
        ASSERT_TRUE(StepUntil([] { return Shows("Canvas/SturmButton") && Shows("Canvas/IntoShop"); }, 600));
        ASSERT_TRUE(engine::UI::Click(c.open));
        ASSERT_EQ(State(), c.state);
        ASSERT_TRUE(engine::UI::Click("Canvas/SturmButton"));
        engine->StepFrames(30);
        EXPECT_FALSE(boat->isSturm);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_FALSE(Shows("Canvas/SturmButton"));

        ASSERT_TRUE(engine::UI::Click(c.leave));
        engine->StepSeconds(1);
        EXPECT_EQ(State(), NGameMenuState::Normal);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_TRUE(Shows("Canvas/SturmButton"));
    }
}

// Five extra balls per gun are the most the port sells: the fifth takes its button away.
TEST_F(OlderBattleSceneTest, ThePortShopSellsFiveExtraBallsPerGunAtMost) {
    MainScript::S().Money = 2000;
    ship->transform().SetPosition({0, 0, 400});
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/IntoShop"); }, 10));
    ASSERT_TRUE(engine::UI::Click("Canvas/IntoShop"));
    engine->StepFrames(1);
    int bought = 0;
    for (; bought < 10 && engine::UI::Click("Canvas/ShopPanel/CoresPerShot"); ++bought) engine->StepFrames(1);
    EXPECT_EQ(bought, 5);
    EXPECT_EQ(MainScript::S().CoresPerShot, 5);
    EXPECT_EQ(MainScript::S().Money, 2000 - 5 * 200);
    EXPECT_TRUE(Shows("Canvas/ShopPanel/Life"));  // what the money still pays stays on offer
}

}  // namespace
