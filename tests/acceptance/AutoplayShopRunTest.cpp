#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>

#include "AppRun.h"
#include "support/StandInJournal.h"
#include "support/TempDir.h"

namespace {

using acceptance::RunApp;
using acceptance::SavedInt;
using acceptance::SavedString;

// Calls `each` with the submatches of every match of `pattern` in `text`, in order.
template <class Each>
void ForEachMatch(const std::string& text, const std::string& pattern, Each each) {
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        each(*it);
}

// Ten battles with the shop on, on a device with ads ready. The wallet is checked against an
// account kept from the log: every coin that came in or went out is one of its lines.
// - In: each result pays 50 coins for a win and 10 for a loss, and the rewarded video watched on
//   it (one per result, counted in the stand-ins' journal) as much again; the daily bonus and the
//   wheel's free spin pay what the driver saw arrive in the wallet while it collected them.
// - Out: each purchase and upgrade costs the price the hangar showed for it. The driver logs the
//   shown price, not the wallet's change, so a price taken that differs from the one shown, or a
//   coin paid or taken outside these lines, breaks the balance. The upgrade lines are also
//   checked against the levels the store saved.
// The battle's own line names the ship it spawned; it must be the one chosen in the hangar: the
// corvette at first, then each ship bought (buying shows it, which chooses it) or turned to.
TEST(AutoplayShopRun, TenBattlesSpendWhatTheyEarnAndSailTheChosenShip) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    const std::string journal = (data.path() / "journal.jsonl").string();
    const auto r = RunApp({"--autoplay", "--fast", "--battles", "10", "--seed", "3", "--data-dir", dir,
                           "--native-journal", journal});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("Autoplay: done after 10 results"), std::string::npos) << r.output;

    long long resultCoins = 0, bonusCoins = 0, spent = 0;
    int results = 0, battles = 0, dailyBonuses = 0;
    std::map<std::string, int> upgrades;  // "corvette_Health" -> how many
    std::string chosen = "corvette";
    const std::string line =
        "Autoplay: (?:battle (\\d+) (won|lost)|battle (\\d+) in (\\w+)|collected the daily bonus, (\\d+) "
        "coins|"
        "collected (\\d+) coins from the wheel|bought (\\w+) for (\\d+)|upgraded (\\w+) (\\w+) for (\\d+)|"
        "turned the hangar to (\\w+))";
    ForEachMatch(r.output, line, [&](const std::smatch& m) {
        if (m[1].matched) {
            EXPECT_EQ(std::stoi(m[1]), ++results);
            resultCoins += m[2] == "won" ? 50 : 10;
        } else if (m[3].matched) {
            EXPECT_EQ(std::stoi(m[3]), ++battles);
            EXPECT_EQ(m[4], chosen) << m.str();
        } else if (m[5].matched) {
            ++dailyBonuses;
            EXPECT_EQ(m[5], "100") << "the packaged daily grant";
            bonusCoins += std::stoll(m[5]);
        } else if (m[6].matched) {
            EXPECT_GT(std::stoll(m[6]), 0) << "every wheel prize pays";
            bonusCoins += std::stoll(m[6]);
        } else if (m[7].matched) {
            chosen = m[7];
            spent += std::stoll(m[8]);
        } else if (m[12].matched) {
            chosen = m[12];
        } else {
            ++upgrades[m[9].str() + "_" + m[10].str()];
            spent += std::stoll(m[11]);
        }
    });
    ASSERT_EQ(results, 10) << r.output;
    EXPECT_EQ(battles, 10) << r.output;
    EXPECT_GE(dailyBonuses, 1) << "a fresh store grants the daily bonus in the first menu";

    int videos = 0;
    for (const std::string& call : testing_support::StandInJournalCalls(journal))
        if (call.starts_with("showRewardedVideo ")) ++videos;
    ASSERT_EQ(videos, results) << "one video per result, each paying the result's coins again";
    resultCoins *= 2;

    EXPECT_GT(spent, 0) << "at least one ship bought or upgraded\n" << r.output;
    for (const auto& [key, count] : upgrades) EXPECT_EQ(SavedInt(dir, key, 0), count) << key;
    EXPECT_EQ(SavedInt(dir, "MoneyAmount"), resultCoins + bonusCoins - spent) << r.output;
    EXPECT_EQ(SavedString(dir, "CurrentShip"), chosen);
}

// A record that opens the shooner's class (level 3, damage 500, 5 ships sunk) and the coins for
// it: the visit buys it (its Buy button comes up as the camera arrives) and the battle sails it.
TEST(AutoplayShopRun, ARecordThatOpensTheShoonerBuysItAndSailsIt) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    acceptance::SaveInts(dir, {{"MoneyAmount", 2000}, {"level", 8}, {"damage", 6000}, {"lastHits", 29}});
    const auto r = RunApp(
        {"--autoplay", "--fast", "--battles", "1", "--seed", "1", "--data-dir", dir, "--seconds", "600"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Autoplay: bought shooner for 1500"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Autoplay: battle 1 in shooner"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Autoplay: done after 1 results"), std::string::npos) << r.output;
    EXPECT_EQ(SavedString(dir, "CurrentShip"), "shooner");
}

// A long run: it ends, every result line gives the health with two decimals, and no wait was
// given up on. (The 33rd visit once chose the shooner without buying it and waited for ever.)
TEST(AutoplayShopRun, FiftyBattlesEndWithFiftyResults) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    const auto r = RunApp(
        {"--autoplay", "--fast", "--battles", "50", "--seed", "1", "--data-dir", dir, "--seconds", "100000"});
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("Autoplay: done after 50 results"), std::string::npos)
        << r.output.substr(r.output.size() - std::min<std::size_t>(r.output.size(), 4000));
    int twoDecimals = 0;
    ForEachMatch(r.output, "Autoplay: battle \\d+ (won|lost), health -?\\d+\\.\\d\\d/\\d+\\.\\d\\d\n",
                 [&](const std::smatch&) { ++twoDecimals; });
    EXPECT_EQ(acceptance::AutoplayResults(r.output).size(), 50u);
    EXPECT_EQ(twoDecimals, 50);
    EXPECT_EQ(r.output.find("Autoplay: gave up"), std::string::npos);
}

}  // namespace
