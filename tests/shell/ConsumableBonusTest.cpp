/*
 * Drives a ConsumableBonusHandler through simulated time and checks when its bonus grants the item
 * and where the next grant date lands. The fixture ties a coin item to a bonus and listens to
 * both: a purchase raises `grants`, a timer check appends the time left to `remaining`. A test
 * sets dates or durations on the bonus first, then adds the handler, then moves time with
 * StepSeconds or SendNetworkDate. Both records run on through a test, so the expected values are
 * running totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/PlayerPrefs.h"
#include "shell/BonusTest.h"
#include "shell/ConsumableBonusHandler.h"

namespace {

using namespace std::chrono_literals;
using ZevaZoz::DailyBonusManager::ConsumableBonusHandler;
using ZevaZoz::DailyBonusManager::ConsumableBonusItem;
using ZevaZoz::ShopData::ItemConsumableShop;

class ConsumableBonusTest : public shell_test::BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        // The id is part of the key the next grant date is saved under, as in "StartDate" +
        // "daily" + ".year".
        coins->id = "daily";
        coins->valueConsumable = 100;
        coins->onPurchasedData.Subscribe([this] { ++grants; });
        bonus->shopData = coins;
        bonus->onTimerCheck.Subscribe([this] { remaining.push_back(bonus->RemainingTime()); });
    }

    // The bonus is assigned in the setup callback, so the handler already has it at its first
    // check. On a fresh install that check grants before this call returns.
    ConsumableBonusHandler* AddHandler() {
        return Create<ConsumableBonusHandler>(
            [this](ConsumableBonusHandler& h) { h.consumableBonus = bonus; });
    }

    std::shared_ptr<ItemConsumableShop> coins = std::make_shared<ItemConsumableShop>();
    std::shared_ptr<ConsumableBonusItem> bonus = std::make_shared<ConsumableBonusItem>();
    int grants = 0;
    std::vector<AbstractBonusItem::TimeSpan> remaining;
};

TEST_F(ConsumableBonusTest, AFreshInstallGrantsAtOnceAndSetsTheNextGrantAPeriodLater) {
    AddHandler();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(bonus->ReleaseDate(), kStart + std::chrono::days{30});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StartDatedaily.year"), 2021);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StartDatedaily.month"), 4);
    // The granting check shows the time left before the grant; the next one the new period.
    ASSERT_EQ(remaining.size(), 1u);
    // Without a saved date the release date lies in the past, so the time left is negative and the
    // first check grants.
    EXPECT_LT(remaining[0], 0ms);
    StepSeconds(1);
    ASSERT_EQ(remaining.size(), 2u);
    EXPECT_EQ(remaining[1], std::chrono::days{30} - 1s);
    EXPECT_EQ(grants, 1);
}

TEST_F(ConsumableBonusTest, TheClockFollowsTheNetworkDateAndRealTime) {
    AddHandler();
    // Two seconds short of the grant date, which the first check put at kStart plus 30 days.
    const DateTime network = kStart + std::chrono::days{29} + 23h + 59min + 58s;
    SendNetworkDate(network);
    EXPECT_EQ(grants, 1);
    // The network date brings a check of its own, with no step in between.
    EXPECT_EQ(remaining.back(), 2s);
    StepSeconds(1);
    EXPECT_EQ(grants, 1);
    StepSeconds(1);  // now equals the grant date exactly
    EXPECT_EQ(grants, 2);
    EXPECT_EQ(bonus->ReleaseDate(), network + 2s + std::chrono::days{30});
}

TEST_F(ConsumableBonusTest, ALongAbsenceGrantsOnceWithoutCatchingUp) {
    bonus->bonusDuration.days = 1;
    bonus->SetReleaseDate(kStart - std::chrono::days{10});
    AddHandler();
    EXPECT_EQ(grants, 1);
    // The new date counts from now, not from the missed one: ten days ago plus one day would still
    // be past and would grant again at the next check.
    EXPECT_EQ(bonus->ReleaseDate(), kStart + std::chrono::days{1});
    StepSeconds(5);
    EXPECT_EQ(grants, 1);
}

// The network date decides: a next grant at most a period after it is kept; one further ahead (a
// clock once set forward) comes back to a period after it, with one log line, and grants then.
// The device's own date, here set back, moves nothing.
TEST_F(ConsumableBonusTest, ANextGrantMoreThanAPeriodAheadComesBackToAPeriodFromNow) {
    struct Case {
        AbstractBonusItem::TimeSpan ahead;
        bool clamped;
    };
    const DateTime farAhead = date::sys_days{date::year{10000} / 1 / 1};
    // The limit is inclusive: exactly 30 days ahead is kept, one millisecond more is pulled back
    // to 30 days.
    for (const Case& c : {Case{std::chrono::days{30}, false}, Case{std::chrono::days{30} + 1ms, true},
                          Case{farAhead - kStart, true}}) {
        SCOPED_TRACE(c.ahead.count());
        StartEngine();
        engine::DeviceClock::SetSource([] { return kStart - std::chrono::days{5}; });
        bonus->SetReleaseDate(kStart + c.ahead);
        log->Clear();
        AddHandler();
        StepSeconds(1);
        // By the device's date the grant is over 30 days away in all three cases, yet it stays put
        // until a network date arrives.
        EXPECT_EQ(bonus->ReleaseDate(), kStart + c.ahead) << "before the network date";
        SendNetworkDate(kStart);
        EXPECT_EQ(bonus->ReleaseDate(), c.clamped ? kStart + std::chrono::days{30} : kStart + c.ahead);
        const auto& lines = log->lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const auto& line) {
                                    return line.text.find("was more than a period of 30 days ahead") !=
                                           std::string::npos;
                                }),
                  c.clamped ? 1 : 0);
        EXPECT_EQ(grants, 0);
        // Kept or pulled back, the grant date is now kStart plus 30 days in each case, so this one
        // network date grants in all three.
        SendNetworkDate(kStart + std::chrono::days{30});
        EXPECT_EQ(grants, 1);
        // The bonus and the counter outlive the engine restart, so the count is cleared for the
        // next case.
        grants = 0;
    }
}

TEST_F(ConsumableBonusTest, ChecksRunOnWhilePausedAndStopWhenDisabled) {
    auto* handler = AddHandler();
    engine::Time::SetTimeScale(0);
    StepSeconds(3);
    // One check on adding the handler and one for each of the three seconds, although game time
    // stands still.
    EXPECT_EQ(remaining.size(), 4u);
    handler->SetEnabled(false);
    StepSeconds(3);
    // This is past the next grant date at 30 days, so a handler that still listened would grant a
    // second time.
    SendNetworkDate(kStart + std::chrono::days{100});
    EXPECT_EQ(remaining.size(), 4u);
    EXPECT_EQ(grants, 1);
}

TEST_F(ConsumableBonusTest, AnAssetWithoutItemIsSkippedAndItsDateIsTheEarliest) {
    bonus->shopData.reset();
    int dateChanges = 0;
    bonus->onChangeReleaseDate.Subscribe([&] { ++dateChanges; });
    // Without an item the new date is dropped silently: no event, and ReleaseDate reports the
    // minimum.
    bonus->SetReleaseDate(kStart);
    EXPECT_EQ(dateChanges, 0);
    EXPECT_EQ(bonus->ReleaseDate(), DateTimeMinValue);
    AddHandler();
    StepSeconds(2);
    EXPECT_TRUE(remaining.empty());

    bonus->shopData = coins;
    bonus->SetReleaseDate(kStart);
    bonus->SetReleaseDate(kStart);  // unchanged still announces
    EXPECT_EQ(dateChanges, 2);
}

}  // namespace
