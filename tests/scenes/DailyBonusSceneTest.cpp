#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AppSceneTest.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "sdk/DateTimeUTCRequestManager.h"
#include "shell/MoneyBehaviour.h"
#include "shell/ShopAssets.h"

namespace {

using engine::SceneManager;
using engine::UI;

constexpr const char* kPanel = "Canvas/DailyBonus/Panel";
constexpr auto kDay = date::sys_days{date::year{2021} / 3 / 7};

// The whole game on a fresh store and a fixed device date: the daily bonus grants its 100 coins
// as the menu first opens.
class DailyBonusSceneTest : public AppSceneTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::DeviceClock::SetSource([] { return kDay; });
        scenes::InstallGame();
    }

    bool OpenMenu() {
        return StepUntil([] { return CanPress("Canvas/Play"); });
    }
    // The menu again; the scene changes at the end of the frame.
    bool ReopenMenu() {
        SceneManager::LoadScene("menu");
        engine->StepFrames(1);
        return OpenMenu();
    }

    // What the panel offers, or "<hidden>".
    static std::string Offered() {
        const auto* amount = engine::GameObject::Find(std::string(kPanel) + "/Amount");
        return amount ? amount->GetComponent<engine::Text>()->text : "<hidden>";
    }

    // Taps the panel and waits until it has paid and closed.
    bool Collect() {
        return UI::Click(kPanel) && StepUntil([] { return !Shows(kPanel); });
    }

    // What the settings file holds, read by a second connection: what a kill would leave.
    struct Saved {
        bool granted;  // the next grant's date is stored
        int money, owed;
    };
    Saved File() const {
        engine::KeyValueStore file;
        EXPECT_TRUE(file.Open(data.path().string()));
        return {file.HasKey("StartDatedaily_bonus.year"), file.GetInt("MoneyAmount"),
                file.GetInt("owedConsumable_daily_bonus")};
    }
};

// Left open, the panel's coins stay owed, and so does a grant made during a battle: each visit to
// the menu opens the panel while coins are owed, and each tap pays the one grant it shows.
TEST_F(DailyBonusSceneTest, OwedCoinsWaitForTheMenuAndEachTapPaysOneGrant) {
    engine->Boot(0);
    ASSERT_TRUE(OpenMenu());
    ASSERT_EQ(Offered(), "+100");
    ASSERT_TRUE(UI::Click("Canvas/Play")) << "Play stays pressable beside the open panel";
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Loca_1"; }));
    DateTimeUTCRequestManager::S().onSendDate.Raise(kDay + std::chrono::days{2});
    EXPECT_EQ(File().owed, 200);

    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(ReopenMenu());
        EXPECT_EQ(Offered(), "+100");
        ASSERT_TRUE(Collect());
        EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 100 * visit);
        EXPECT_EQ(File().owed, 200 - 100 * visit);
    }
    ASSERT_TRUE(ReopenMenu());
    EXPECT_FALSE(Shows(kPanel)) << "nothing is owed";
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 200);
}

// A payout cut short by leaving the menu leaves the rest of its grant owed: the next visit's panel
// offers that rest, which is what its tap pays, and a grant that comes while the panel shows
// brings the offer back to a grant's amount.
TEST_F(DailyBonusSceneTest, ThePanelOffersWhatATapPaysAfterAPayoutCutShort) {
    engine->Boot(0);
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(UI::Click(kPanel));
    engine->StepFrames(30);
    ASSERT_TRUE(UI::Click("Canvas/Play"));
    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "Loca_1"; }));
    const int rest = File().owed;
    ASSERT_GT(rest, 0);
    ASSERT_LT(rest, 100);

    ASSERT_TRUE(ReopenMenu());
    EXPECT_EQ(Offered(), "+" + std::to_string(rest));
    DateTimeUTCRequestManager::S().onSendDate.Raise(kDay + std::chrono::days{2});
    ASSERT_EQ(File().owed, rest + 100);
    EXPECT_EQ(Offered(), "+100");
    ASSERT_TRUE(Collect());
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 200 - rest);

    ASSERT_TRUE(ReopenMenu());
    EXPECT_EQ(Offered(), "+" + std::to_string(rest));
    ASSERT_TRUE(Collect());
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 200);
    EXPECT_EQ(File().owed, 0);
}

// Read from the file at every step of the grant and of the payout, the coins paid and owed
// always add up to what the stored grants pay: a kill at any of them neither loses nor doubles.
TEST_F(DailyBonusSceneTest, AKillAtAnyStepOfAGrantOrItsPayoutLeavesItWholeInTheFile) {
    std::vector<Saved> seen;
    const auto look = [this, &seen] { seen.push_back(File()); };
    ShopAssets::DailyBonus()->onChangeReleaseDate.Subscribe(look);
    ShopAssets::DailyBonusCoins()->onPurchasedData.Subscribe(look);
    MoneyBehaviour::S().OnNewMoneyAmount.Subscribe([&look](int, bool) { look(); });
    engine->Boot(0);
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Collect());
    look();

    ASSERT_EQ(seen.size(), 2u + 100u + 1u);
    for (std::size_t step = 0; step < seen.size(); ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(seen[step].money + seen[step].owed, seen[step].granted ? 100 : 0);
    }
    EXPECT_TRUE(seen.back().granted);
    EXPECT_EQ(seen.back().money, 100);
}

}  // namespace
