#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <regex>
#include <string>
#include <vector>

#include "AppRun.h"
#include "platform/store/KeyValueStore.h"
#include "support/ScratchMount.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using acceptance::AppResult;
using acceptance::AutoplayResults;
using acceptance::Occurrences;
using acceptance::RunApp;
using acceptance::SavedInt;
using testing_support::ScratchMount;

int Wins(const std::string& output) {
    int wins = 0;
    for (const auto& result : AutoplayResults(output)) wins += result.won ? 1 : 0;
    return wins;
}

// Three battles with the shop on (the daily bonus pays in the first menu) on a 600 KB disk, empty
// or already full: there every result is kept; here the run plays on and says at its end what it
// could not write.
TEST(DataFolderRun, ASmallDiskKeepsEveryResultAndAFullOneSaysWhatIsLost) {
    struct Case {
        const char* name;
        int freeKilobytes;  // left free before the run; -1: the disk is empty
    };
    for (const Case& c : {Case{"empty", -1}, Case{"full", 8}}) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir data;
        const fs::path disk = data.path() / "disk";
        fs::create_directory(disk);
        const auto mount = ScratchMount::Tmpfs(disk, 600);
        if (!mount.Mounted()) GTEST_SKIP() << mount.Problem();
        if (c.freeKilobytes >= 0) mount.FillLeaving(c.freeKilobytes);
        const std::string dir = (disk / "navalbattle").string();

        const auto r = RunApp({"--autoplay", "--fast", "--battles", "3", "--seed", "1", "--data-dir", dir});
        ASSERT_EQ(AutoplayResults(r.output).size(), 3u) << r.output;
        const std::string lost = "changes could not be written to the data folder " + dir + " and are lost";
        if (c.freeKilobytes < 0) {
            EXPECT_EQ(r.exitCode, 0) << r.output;
            EXPECT_EQ(Occurrences(r.output, lost), 0) << r.output;
            EXPECT_EQ(SavedInt(dir, "countStart"), 3);
            EXPECT_EQ(SavedInt(dir, "totalBattlesCount"), 3);
            EXPECT_EQ(SavedInt(dir, "winsCount"), Wins(r.output));
        } else {
            EXPECT_EQ(r.exitCode, 3) << r.output;
            EXPECT_EQ(Occurrences(r.output, "error: Settings: "), Occurrences(r.output, lost) + 1)
                << r.output;
            EXPECT_EQ(Occurrences(r.output, lost), 1) << r.output;
        }
    }
}

// Two runs started together on one folder: whichever takes it first plays, the other ends at once
// naming the process that holds it, and the store holds the first run's results alone.
TEST(DataFolderRun, ASecondRunOnTheFolderSaysWhoHoldsItAndTheFirstKeepsItsResults) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    const std::vector<std::string> args{"--autoplay", "--fast", "--battles", "3", "--data-dir", dir};
    auto one = std::async(std::launch::async, [&args] { return RunApp(args); });
    auto other = std::async(std::launch::async, [&args] { return RunApp(args); });
    const AppResult runs[] = {one.get(), other.get()};
    const bool firstPlayed = runs[0].exitCode == 0;
    const AppResult& played = runs[firstPlayed ? 0 : 1];
    const AppResult& refused = runs[firstPlayed ? 1 : 0];

    ASSERT_EQ(played.exitCode, 0) << played.output;
    ASSERT_EQ(refused.exitCode, 4) << refused.output;
    EXPECT_TRUE(std::regex_search(refused.output, std::regex("navalbattle: the data folder " + dir +
                                                             " is in use by process [1-9][0-9]*;")))
        << refused.output;
    EXPECT_TRUE(AutoplayResults(refused.output).empty()) << refused.output;
    ASSERT_EQ(AutoplayResults(played.output).size(), 3u) << played.output;
    EXPECT_EQ(SavedInt(dir, "Session"), 1);
    EXPECT_EQ(SavedInt(dir, "countStart"), 3);
    EXPECT_EQ(SavedInt(dir, "totalBattlesCount"), 3);
    EXPECT_EQ(SavedInt(dir, "winsCount"), Wins(played.output));
}

// The progress was saved by an earlier run (the shooner bought and chosen); the folder is then seen
// read-only, which a chmod is not for root: a read-only bind mount. The run reads it, says once
// that it cannot save, sails the saved ship, and ends saying that its changes are lost.
TEST(DataFolderRun, AReadOnlyFolderSailsTheSavedShipAndSaysItsChangesAreLost) {
    testing_support::TempDir data;
    const fs::path saved = data.path() / "saved";
    const fs::path view = data.path() / "view";
    {
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(saved.string()));
        store.SetString("CurrentShip", "shooner");
        store.SetInt("ShipBought_shooner", 1);
        ASSERT_TRUE(store.Save());
    }
    fs::create_directory(view);
    const auto mount = ScratchMount::ReadOnlyView(saved, view);
    if (!mount.Mounted()) GTEST_SKIP() << mount.Problem();

    const std::string dir = view.string();
    const auto r = RunApp({"--autoplay", "--fast", "--battles", "1", "--autoplay-shop", "off", "--seed", "1",
                           "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("Autoplay: battle 1 in shooner"), std::string::npos) << r.output;
    EXPECT_EQ(Occurrences(r.output, "is read-only: saves cannot be written"), 1) << r.output;
    EXPECT_EQ(
        Occurrences(r.output, "changes could not be written to the data folder " + dir + " and are lost"), 1)
        << r.output;
    EXPECT_EQ(Occurrences(r.output, "error: Settings: "), 2) << r.output;
    EXPECT_EQ(SavedInt(saved.string(), "countStart"), -1) << "the saved file is as it was";
}

}  // namespace
