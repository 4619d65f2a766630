#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppRun.h"
#include "battle/ExperienceLevels.h"
#include "support/StandInJournal.h"
#include "support/TempDir.h"

namespace {

using acceptance::AutoplayResults;
using acceptance::DailyBonusCoins;
using acceptance::RunApp;
using acceptance::SavedInt;

// Three battles from the menu to their results, on a device with ads ready and on one without:
// with ads ready an interstitial pauses each battle on its way in, and the driver watches the
// rewarded video on every result, which pays the battle's coins a second time. The driver spends
// nothing and leaves the bonuses alone, but for the daily bonus, whose panel lies over Play until
// it is collected; so the wallet holds what the results and that bonus paid.
TEST(AutoplayRun, ThreeBattlesArePlayedPaidAndSaved) {
    struct Case {
        std::string ads;
        int coinPayments;  // how often each result's coins are paid
    };
    for (const Case& c : {Case{"ready", 2}, Case{"none", 1}}) {
        SCOPED_TRACE("--ads " + c.ads);
        testing_support::TempDir data;
        const std::string dir = data.path().string();
        const std::string journal = (data.path() / "journal.jsonl").string();
        const auto r = RunApp({"--autoplay", "--fast", "--battles", "3", "--seed", "1", "--data-dir", dir,
                               "--ads", c.ads, "--native-journal", journal, "--autoplay-shop", "off"});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("Autoplay: done after 3 results"), std::string::npos) << r.output;

        int wins = 0, losses = 0;
        for (const auto& result : AutoplayResults(r.output)) {
            (result.won ? wins : losses)++;
            EXPECT_LE(result.health, result.maxHealth);
            EXPECT_EQ(result.health > 0, result.won) << result.health;
        }
        ASSERT_EQ(wins + losses, 3) << r.output;
        EXPECT_GE(wins, 1);

        EXPECT_EQ(SavedInt(dir, "countStart"), 3);
        EXPECT_EQ(SavedInt(dir, "totalBattlesCount"), 3);
        EXPECT_EQ(SavedInt(dir, "winsCount"), wins);
        // A result pays 50 coins for a win and 10 for a loss, and a watched video as much again.
        EXPECT_EQ(DailyBonusCoins(r.output), 100) << "a fresh store grants the daily bonus in the first menu";
        EXPECT_EQ(SavedInt(dir, "MoneyAmount"), c.coinPayments * (50 * wins + 10 * losses) + 100);
        // Experience: 100 a win, 25 a loss, plus what the sunk ships gave; the saved level is the
        // one that experience reaches.
        const long long experience = SavedInt(dir, "experience");
        EXPECT_GE(experience, 100 * wins + 25 * losses);
        EXPECT_EQ(SavedInt(dir, "level"), ExperienceLevels::Reached(1, 0, static_cast<int>(experience)));

        // The facade registered its receiver for the seven listener types at start, in order; the
        // driver asked for one video per result when one was ready.
        std::vector<std::string> listeners;
        int videos = 0;
        for (const std::string& call : testing_support::StandInJournalCalls(journal)) {
            if (call.starts_with("addAdListener ")) listeners.push_back(call);
            if (call.starts_with("showRewardedVideo ")) ++videos;
        }
        EXPECT_EQ(
            listeners,
            (std::vector<std::string>{
                R"(addAdListener ["VQEvents","banner"])", R"(addAdListener ["VQEvents","interstitial"])",
                R"(addAdListener ["VQEvents","video"])", R"(addAdListener ["VQEvents","rewardedVideo"])",
                R"(addAdListener ["VQEvents","sharing"])", R"(addAdListener ["VQEvents","internet"])",
                R"(addAdListener ["VQEvents","policy"])"}));
        EXPECT_EQ(videos, c.coinPayments == 2 ? 3 : 0);
    }
}

}  // namespace
