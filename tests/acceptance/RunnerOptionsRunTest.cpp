/*
 * Checks how the app answers option values at its start. Values it cannot use must end the run
 * with exit code 2 and a message naming the value, while an empty data folder is accepted with a
 * warning. The bad values go through one table and one loop, so a new case is one more row.
 */
#include <gtest/gtest.h>

#include "AppRun.h"
#include "support/TempDir.h"

namespace {

using acceptance::RunApp;

TEST(RunnerOptionsRun, AValueTheRunCannotUseExitsWithTwoAndSaysWhy) {
    testing_support::TempDir data;
    const std::string dataDir = data.path().string();
    const std::string file = data.Write("a-file", "not a folder").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Several rows sit just past a limit: 4294967297 is 2^32 + 1, which cut to 32 bits would pass
    // as 1, and 65536 is one above the highest port. The last message stops before the reason for
    // the failure, so its wording is left open.
    const Case cases[] = {
        {{"--memory", "4294967297"}, "navalbattle: bad value for --memory: 4294967297"},
        {{"--seconds", "nan"}, "navalbattle: bad value for --seconds: nan"},
        {{"--log", dataDir + "/no/such/folder/run.log"},
         "navalbattle: cannot open the log file " + dataDir + "/no/such/folder/run.log"},
        {{"--log", dataDir}, "navalbattle: cannot open the log file " + dataDir},
        {{"--ads", "sometimes"},
         "navalbattle: bad value for --ads: sometimes (expected ready, none, fail or disabled)"},
        {{"--assets", dataDir + "/no/such/folder"},
         "navalbattle: bad value for --assets: " + dataDir +
             "/no/such/folder (expected a folder of the app's packaged files: no such folder)"},
        {{"--server", "http://127.0.0.1:65536"},
         "navalbattle: bad value for --server: http://127.0.0.1:65536"},
        {{"--native-journal", dataDir + "/no/such/folder/journal.jsonl"},
         "navalbattle: cannot open the native journal " + dataDir + "/no/such/folder/journal.jsonl"},
        {{"--data-dir", file},
         "navalbattle: bad value for --data-dir: " + file + " (expected a folder, not a file)"},
        {{"--data-dir", file + "/sub"},
         "navalbattle: bad value for --data-dir: " + file + "/sub (expected a folder that can be created: "},
    };
    for (const Case& c : cases) {
        // The case's options come after these valid ones, so the --seconds and --data-dir rows
        // repeat an option and rely on the later value being the one judged.
        std::vector<std::string> args{"--fast", "--seconds", "1", "--data-dir", dataDir};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = RunApp(args);
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

// Unlike the values above, an empty folder name lets the run finish with exit code 0.
TEST(RunnerOptionsRun, AnEmptyDataFolderSaysTheStoreStaysInMemory) {
    const auto r = RunApp({"--fast", "--seconds", "1", "--data-dir", ""});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(
        r.output.find("warning: Settings: no data folder (--data-dir is empty); settings stay in memory "
                      "and are lost at exit"),
        std::string::npos)
        << r.output;
}

}  // namespace
