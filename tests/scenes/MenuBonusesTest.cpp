#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/DeviceClock.h"
#include "scenes/GameScenes.h"
#include "sdk/DateTimeUTCRequestManager.h"
#include "sdk/ServerAddresses.h"
#include "shell/ContainerConsumableBonusHandlers.h"
#include "shell/ShopAssets.h"
#include "support/EngineFixture.h"
#include "support/GameServer.h"

namespace {

using engine::SceneManager;
using engine::test::GameServer;

// The whole game against the local servers: the menu holds the bonuses, their clock and the
// parser of their release dates.
class MenuBonusesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::DeviceClock::SetSource([] { return date::sys_days{date::year{2019} / 5 / 14}; });
        ServerAddresses::UseOneServer(server.BaseUrl());
        ShopAssets::DailyBonusCoins()->onPurchasedData.Subscribe([this] { ++grants; });
        DateTimeUTCRequestManager::S().onSendDate.Subscribe([this](DateTime) { ++dates; });
        scenes::InstallGame();
        engine->Boot(0);
    }

    GameServer server;
    int grants = 0;
    int dates = 0;
};

TEST_F(MenuBonusesTest, TheMenuRunsTheBonusesOnTheNetworkDateAndTheServersReleaseDates) {
    ASSERT_TRUE(StepUntilAnswered([this] { return dates == 1; }));
    engine->StepFrames(5);
    EXPECT_EQ(ShopAssets::ReleaseBonus()->ReleaseDateString(), "05/20/2019 12:00");
    EXPECT_FALSE(ShopAssets::ReleaseItem()->IsBought()) << "the network date is before the release";
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(ShopAssets::DailyBonus()->ReleaseDate(), date::sys_days{date::year{2019} / 5 / 15});

    // The battle and the menu again: the objects of the first visit run on, nothing is asked twice.
    SceneManager::LoadScene("Loca_1");
    engine->StepFrames(5);
    ASSERT_TRUE(engine::GameObject::Find("ConsumableBonusHandlers"));
    SceneManager::LoadScene("menu");
    engine->StepFrames(30);
    EXPECT_EQ(server.ConfigurationRequests().size(), 1u);
    EXPECT_EQ(server.ClockRequests().size(), 1u);
    EXPECT_EQ(dates, 1);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(ZevaZoz::DailyBonusManager::ContainerConsumableBonusHandlers::S().instance->handlers.size(),
              1u);
}

}  // namespace
