#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/DeviceClock.h"
#include "platform/ui/Widgets.h"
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
    }
    void Boot() { engine->Boot(0); }

    GameServer server;
    int grants = 0;
    int dates = 0;
};

TEST_F(MenuBonusesTest, TheMenuRunsTheBonusesOnTheNetworkDateAndTheServersReleaseDates) {
    Boot();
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

// A world clock once far ahead left the next grant in the year 10000 (as DateTimePrefs keeps
// it): the network date brings it back to a day after that date, and the log says so.
TEST_F(MenuBonusesTest, ANextGrantMoreThanADayAheadComesBackToADayFromNow) {
    const std::string key = "StartDate" + ShopAssets::DailyBonusCoins()->Id();
    for (const auto& [part, value] : {std::pair{".year", 10000}, {".month", 1}, {".day", 1}})
        engine::PlayerPrefs::SetInt(key + part, value);
    engine::PlayerPrefs::Save();
    Boot();
    ASSERT_TRUE(StepUntilAnswered([this] { return dates == 1; }));
    engine->StepFrames(5);
    const DateTime aDayAfterTheNetworkDate =
        date::sys_days{date::year{2019} / 5 / 15} + std::chrono::hours{14} + std::chrono::minutes{27};
    EXPECT_EQ(ShopAssets::DailyBonus()->ReleaseDate(), aDayAfterTheNetworkDate);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key + ".year"), 2019);
    EXPECT_EQ(log->Count("The next grant of daily_bonus on 10000-01-01 00:00:00.000 was more than a period "
                         "of 1 days ahead; it is now 2019-05-15 14:27:00.000"),
              1);
    EXPECT_EQ(grants, 0);
    const auto* time = engine::GameObject::Find("Canvas/DailyBonus/Timer/Time");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->GetComponent<engine::Text>()->text, "01d 00h 00m 00s");
}

}  // namespace
