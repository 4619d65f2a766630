#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/BottomBannerManager.h"
#include "ads/InterstitialEventManager.h"
#include "battle/EnemyShip.h"
#include "battle/NGameMenu.h"
#include "battle/ScoreResult.h"
#include "foundation/TestCommands.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "support/AdDeviceScope.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

// The whole app from the menu into a battle, ended by sinking every enemy at once (the debug
// command the game offers), through its result and back to the menu.
class BattleResultSceneTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartApp();
    }
    void IntoBattle() {
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
        ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
        ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Loca_1"; }));
        ASSERT_TRUE(StepUntil([] { return !EnemyShip::S().listTEnemyShips.empty(); }));
        engine->StepFrames(2);  // the enemies join the sink-all command in their first frame
    }
};

TEST_F(BattleResultSceneTest, SinkingEveryEnemyWinsTwoSecondsLaterPaysAndReturnsToTheMenu) {
    testing_support::AdDeviceScope noAds("none");
    StartApp();
    IntoBattle();
    EXPECT_EQ(EnemyShip::S().listTEnemyShips.size(), 2u);  // the first battle has two enemies
    EnemyShip::S().actioDrown.Raise();
    const float sunkAt = engine::Time::time();
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/Result/Win"); }));
    EXPECT_NEAR(engine::Time::time() - sunkAt, 2.0f, 0.1f);
    EXPECT_EQ(NGameMenu::S().Instance->State(), NGameMenuState::Win);
    EXPECT_FALSE(Shows("Canvas/Result/Loss"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("winsCount"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("totalBattlesCount"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MoneyAmount"), 50);
    EXPECT_GE(engine::PlayerPrefs::GetInt("experience"), 100);

    // The device has no ads: the double-coins button stays off, and asking for the video shows
    // the no-connection alert (kept from the menu scene) for 2 seconds.
    EXPECT_FALSE(CanPress("Canvas/Result/DoubleGold"));
    EXPECT_FALSE(Shows("AlertView/Window"));
    ScoreResult::S().Instance->ShowAds();
    EXPECT_TRUE(Shows("AlertView/Window"));
    engine->StepSeconds(2.1);
    EXPECT_FALSE(Shows("AlertView/Window"));

    ASSERT_TRUE(engine::UI::Click("Canvas/Menu"));
    ASSERT_TRUE(
        StepUntil([] { return SceneManager::GetActiveScene().name == "menu" && CanPress("Canvas/Play"); }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MoneyAmount"), 50);  // paid once
}

// Both battles open with the result panel hidden, so that its placement and its banner wait for
// the result: the pause shows the way to the menu without it, and the result, won or lost, shows
// the panel with its placement and banner.
TEST_F(BattleResultSceneTest, TheResultPanelItsPlacementAndBannerComeOnlyWithTheResult) {
    using ZevaZoz::InterstitialManager::BottomBannerManager;
    using ZevaZoz::InterstitialManager::InterstitialEventManager;
    testing_support::AdDeviceScope noAds("none");
    struct Case {
        const char* scene;
        void (*end)();
        const char* label;
    };
    const Case cases[] = {
        {"Loca_1", [] { EnemyShip::S().actioDrown.Raise(); }, "Canvas/Result/Win"},
        {"Loca_2", [] { GameObject::Find("TestCommands")->GetComponent<TestCommands>()->KillPlayer(); },
         "Canvas/Result/Loss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        StartApp();
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
        int placements = 0;
        auto& asked = InterstitialEventManager::S().onShowInterstitial;
        const engine::Connection counting = asked.Subscribe([&placements] { ++placements; });
        SceneManager::LoadScene(c.scene);
        ASSERT_TRUE(StepUntil([&] { return InScene(c.scene) && !EnemyShip::S().listTEnemyShips.empty(); }));
        engine->StepFrames(2);
        EXPECT_FALSE(Shows("Canvas/Result"));
        EXPECT_FALSE(Shows("Canvas/Menu"));
        EXPECT_EQ(placements, 0);
        EXPECT_FALSE(BottomBannerManager::currentActivity());

        ASSERT_TRUE(engine::UI::Click("Canvas/Pause"));
        EXPECT_TRUE(Shows("Canvas/Menu"));
        EXPECT_FALSE(Shows("Canvas/Result"));
        ASSERT_TRUE(engine::UI::Click("Canvas/PausePanel/Resume"));

        c.end();
        ASSERT_TRUE(StepUntil([&] { return Shows(c.label); }));
        EXPECT_TRUE(Shows("Canvas/Menu"));
        EXPECT_EQ(placements, 1);
        EXPECT_TRUE(BottomBannerManager::currentActivity());
        asked.Unsubscribe(counting);
    }
}

}  // namespace
