#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppRun.h"
#include "battle/ExperienceLevels.h"
#include "platform/core/Engine.h"
#include "platform/store/PlayerPrefs.h"
#include "support/StandInJournal.h"
#include "support/TempDir.h"

namespace {

using acceptance::AutoplayResults;
using acceptance::BattleResult;
using acceptance::Occurrences;
using acceptance::RunApp;
using acceptance::SavedInt;
using acceptance::SeaCoins;

struct OlderRun {
    int wins = 0, losses = 0;
};

// Two battles of the older ship branch from a --scene run: the scene opens once past the menu and
// again after the first result; each result line agrees with its health, and the results (and
// the coins picked up at sea) are what the saved store holds.
OlderRun PlayTwoOlderBattles(const std::string& dir, const std::string& seed, const std::string& ads,
                             int coinPayments, int battlesBefore) {
    const auto r = RunApp({"--autoplay", "--fast", "--battles", "2", "--scene", "Loca_2", "--seed", seed,
                           "--data-dir", dir, "--ads", ads});
    OlderRun run;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Autoplay: done after 2 results"), std::string::npos) << r.output;
    EXPECT_EQ(Occurrences(r.output, "Scene loaded: menu (1)"), 1) << r.output;
    EXPECT_EQ(Occurrences(r.output, "Scene loaded: Loca_2 (4)"), 2) << r.output;
    EXPECT_EQ(Occurrences(r.output, "Scene loaded: Loca_1"), 0) << r.output;
    const std::vector<BattleResult> results = AutoplayResults(r.output);
    EXPECT_EQ(results.size(), 2u) << r.output;
    for (const BattleResult& result : results) {
        (result.won ? run.wins : run.losses)++;
        EXPECT_GT(result.maxHealth, 0);
        EXPECT_LE(result.health, result.maxHealth);
        EXPECT_EQ(result.health > 0, result.won) << result.health;
    }
    EXPECT_EQ(SavedInt(dir, "countStart"), battlesBefore + 2);
    EXPECT_EQ(SavedInt(dir, "totalBattlesCount"), 2);
    EXPECT_EQ(SavedInt(dir, "winsCount", 0), run.wins);
    // A result pays 50 coins for a win and 10 for a loss, a watched video as much again; the sea
    // bonuses the ship sailed into paid the wallet too.
    EXPECT_EQ(SavedInt(dir, "MoneyAmount"),
              coinPayments * (50 * run.wins + 10 * run.losses) + SeaCoins(r.output));
    const long long experience = SavedInt(dir, "experience");
    EXPECT_GE(experience, 100 * run.wins + 25 * run.losses);
    EXPECT_EQ(SavedInt(dir, "level"), ExperienceLevels::Reached(1, 0, static_cast<int>(experience)));
    return run;
}

// The first battles have two enemies each, and the driver's boardings sink them for far less
// health than the ship has: both are won. With ads ready the driver watches each result's video.
TEST(OlderBattleRun, TwoBattlesFromTheSceneOptionArePlayedAndPaid) {
    struct Case {
        std::string ads;
        int coinPayments;
    };
    for (const Case& c : {Case{"ready", 2}, Case{"none", 1}}) {
        SCOPED_TRACE("--ads " + c.ads);
        testing_support::TempDir data;
        const OlderRun run = PlayTwoOlderBattles(data.path().string(), "1", c.ads, c.coinPayments, 0);
        EXPECT_EQ(run.wins, 2);
    }
}

// From the fourth battle on there are ten enemies: the health runs short of boarding them all,
// and the rest must be fought with broadsides under their fire. Over a few seeds, battles are
// both won and lost.
TEST(OlderBattleRun, AgainstTenEnemiesBattlesAreWonAndLost) {
    int wins = 0, losses = 0;
    for (const char* seed : {"1", "2", "5"}) {
        SCOPED_TRACE(std::string("--seed ") + seed);
        testing_support::TempDir data;
        const std::string dir = data.path().string();
        {
            engine::Engine store({.assetsDir = NB_ASSETS_DIR, .dataDir = dir, .echoLog = false});
            engine::PlayerPrefs::SetInt("countStart", 3);
            ASSERT_TRUE(engine::PlayerPrefs::Save());
        }
        const OlderRun run = PlayTwoOlderBattles(dir, seed, "none", 1, 3);
        wins += run.wins;
        losses += run.losses;
    }
    EXPECT_GE(wins, 1);
    EXPECT_GE(losses, 1);
}

// The result's placement and banner wait for the result: in a run straight into the older
// battle, the scheduler's first window opens after the battle's first line, and the banner is
// asked to show only once the battle has started, before the video its result offers.
TEST(OlderBattleRun, TheResultsPlacementAndBannerWaitForTheResult) {
    testing_support::TempDir data;
    const std::string journal = (data.path() / "journal.jsonl").string();
    const auto r =
        RunApp({"--autoplay", "--fast", "--battles", "1", "--scene", "Loca_2", "--seed", "1", "--data-dir",
                data.path().string(), "--ads", "ready", "--native-journal", journal});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto battleStart = r.output.find("Autoplay: battle 1 in ");
    const auto placement = r.output.find("Offers: showing ");
    ASSERT_NE(battleStart, std::string::npos) << r.output;
    ASSERT_NE(placement, std::string::npos) << r.output;
    EXPECT_GT(placement, battleStart) << r.output;

    const std::vector<std::string> calls = testing_support::StandInJournalCalls(journal);
    const auto at = [&calls](const std::string& call) { return std::find(calls.begin(), calls.end(), call); };
    const auto loading = at(R"(generateStartSceneEvent [3,"loading"])");
    const auto battle = at(R"(generateStartSceneEvent [4,"Loca_2"])");
    const auto video = at("showRewardedVideo []");
    ASSERT_TRUE(loading < battle && battle < video);
    EXPECT_EQ(std::count(loading, battle, "setBannerVisible [true]"), 0);
    EXPECT_EQ(std::count(battle, video, "setBannerVisible [true]"), 1);
}

}  // namespace
