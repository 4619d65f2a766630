/*
 * Exercises a bonus that owns a shop item from its release date on. SetUp ties one ItemShop to one
 * SubscribableBonusItem, AddHandler creates the handler with a date text, and the tests then move
 * time or the date and look at the item. The run starts at 09:00 on 7 March 2021 and dates are
 * written month first, so 08:59 is already past and 09:01 is a minute ahead. The checks counter
 * shows when the periodic checks end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/store/PlayerPrefs.h"
#include "shell/BonusTest.h"
#include "shell/SubscribableBonusHandler.h"

namespace {

using namespace std::chrono_literals;
using ZevaZoz::DailyBonusManager::SubscribableBonusHandler;
using ZevaZoz::DailyBonusManager::SubscribableBonusItem;
using ZevaZoz::ShopData::ItemShop;

class SubscribableBonusTest : public shell_test::BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        // The id is appended to the preference key and to the purchase source, hence
        // ReleaseDateStringpass and SubscribableBonuspass in the tests.
        item->id = "pass";
        bonus->shopData = item;
        bonus->onTimerCheck.Subscribe([this] { ++checks; });
    }

    SubscribableBonusHandler* AddHandler(const std::string& releaseDate) {
        bonus->releaseDateString = releaseDate;
        return Create<SubscribableBonusHandler>(
            [this](SubscribableBonusHandler& h) { h.subscribableBonus = bonus; });
    }

    std::shared_ptr<ItemShop> item = std::make_shared<ItemShop>();
    std::shared_ptr<SubscribableBonusItem> bonus = std::make_shared<SubscribableBonusItem>();
    int checks = 0;
};

TEST_F(SubscribableBonusTest, APastDateOwnsTheItemFromItsSourceAndEndsTheChecks) {
    AddHandler("03/07/2021 08:59");
    EXPECT_TRUE(item->IsBought());
    EXPECT_EQ(item->GetSourceItemPurchase(), "SubscribableBonuspass");
    EXPECT_EQ(bonus->RemainingTime(), -1min);
    StepSeconds(3);
    EXPECT_EQ(checks, 1);
}

TEST_F(SubscribableBonusTest, AFutureDateLocksTheItemUntilItPasses) {
    AddHandler("03/07/2021 09:01");
    EXPECT_FALSE(item->IsBought());
    EXPECT_EQ(engine::PlayerPrefs::GetString("ReleaseDateStringpass"), "03/07/2021 09:01");
    // 59 s leave the date one second ahead; the next 1.25 s bring the total to 60.25 s, just past
    // it.
    StepSeconds(59);
    EXPECT_FALSE(item->IsBought());
    StepSeconds(1.25);
    EXPECT_TRUE(item->IsBought());
    const int atRelease = checks;
    StepSeconds(3);
    EXPECT_EQ(checks, atRelease);
}

TEST_F(SubscribableBonusTest, TheNetworkDateAndADateChangeStillCheck) {
    AddHandler("03/07/2021 08:00");
    ASSERT_TRUE(item->IsBought());
    bonus->SetReleaseDateString("12/31/2021 18:00");
    EXPECT_FALSE(item->IsBought()) << "a date moved into the future locks the item again";
    SendNetworkDate(date::sys_days{date::year{2022} / 1 / 1});
    EXPECT_TRUE(item->IsBought());
}

TEST_F(SubscribableBonusTest, AnItemOwnedThroughAnotherSourceStaysOwned) {
    item->SetBoughtFromSource(true, "store");
    // A far future date neither locks an item bought through the store nor replaces its source.
    AddHandler("01/01/2030 00:00");
    EXPECT_TRUE(item->IsBought());
    EXPECT_EQ(item->GetSourceItemPurchase(), "store");
}

TEST_F(SubscribableBonusTest, ADateInAnotherFormIsLoggedAndStopsTheChecksUntilReEnabled) {
    for (const char* text : {"2021-03-07 08:00", "3/7/2021 08:00", "03/07/2021 8:00", "13/07/2021 08:00",
                             "02/30/2021 08:00", "03/07/2021 24:00", "03/07/2021 08:00 ", ""}) {
        bonus->releaseDateString = text;
        EXPECT_THROW(bonus->ReleaseDate(), std::invalid_argument) << text;
        // A stored text takes precedence over the asset's, so the key is cleared before the next
        // round's text.
        engine::PlayerPrefs::DeleteKey("ReleaseDateStringpass");
    }
    item->SetBoughtMandatory(false);
    auto* handler = AddHandler("07.03.2021 08:00");
    StepSeconds(3);
    EXPECT_FALSE(item->IsBought());
    EXPECT_EQ(checks, 0);
    int failures = 0;
    for (const auto& line : log->lines()) failures += line.type == engine::LogType::Exception;
    // One exception in three seconds: the checks stopped at the first failure instead of failing
    // again.
    EXPECT_EQ(failures, 1);

    bonus->SetReleaseDateString("03/07/2021 08:00");  // a trigger still checks
    EXPECT_TRUE(item->IsBought());
    handler->SetEnabled(false);
    handler->SetEnabled(true);
    // One check comes from the new date and one from enabling the handler again.
    EXPECT_EQ(checks, 2);
}

TEST_F(SubscribableBonusTest, TheStoredDateTextStartsAsTheAssetsAndChangesOnlyWhenDifferent) {
    int changes = 0;
    bonus->onChangeReleaseDate.Subscribe([&] { ++changes; });
    bonus->releaseDateString = "05/01/2021 10:00";
    EXPECT_EQ(bonus->ReleaseDateString(), "05/01/2021 10:00");
    engine::PlayerPrefs::SetString("ReleaseDateStringpass", "06/01/2021 10:00");
    EXPECT_EQ(bonus->ReleaseDate(), date::sys_days{date::year{2021} / 6 / 1} + 10h);
    // Equal to the stored text, so the asset's field keeps 05/01; the next call differs and
    // overwrites it.
    bonus->SetReleaseDateString("06/01/2021 10:00");
    EXPECT_EQ(bonus->releaseDateString, "05/01/2021 10:00");
    bonus->SetReleaseDateString("07/01/2021 10:00");
    EXPECT_EQ(bonus->releaseDateString, "07/01/2021 10:00");
    EXPECT_EQ(changes, 2);
}

}  // namespace
