/*
 * Runs the app with a stated memory size and looks in the log for the quality level it picked,
 * which a release build must leave out.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppRun.h"
#include "support/EngineFixture.h"

namespace {

using acceptance::RunApp;

// The packaged tiers are 1024, 2048 and 4096 MB: a small device gets the first, a large one
// more than every tier and so the last.
TEST(QualityRun, TheDeviceMemoryPicksTheQualityTierShownInTheLog) {
    // 1000 is below the first tier of 1024 and must give level 0; 6000 is above the 4096 tier and
    // must give level 3.
    for (const auto& [memory, line] : {std::pair{"1000", "info: CustomQualitySetup: RAM: 1000 Level 0"},
                                       std::pair{"6000", "info: CustomQualitySetup: RAM: 6000 Level 3"}}) {
        testing_support::TempDir data;
        const auto r = RunApp({"--fast", "--seconds", "3", "--development", "--memory", memory, "--data-dir",
                               data.path().string()});
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("    Custom Quality Setup"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(line), std::string::npos) << r.output;
    }
}

TEST(QualityRun, AReleaseBuildKeepsTheChoiceOutOfTheLog) {
    testing_support::TempDir data;
    const auto r =
        RunApp({"--fast", "--seconds", "3", "--memory", "1000", "--data-dir", data.path().string()});
    EXPECT_NE(r.output.find("Scene loaded: menu (1)"), std::string::npos) << r.output;
    // The pattern stops before the number, so a line for any memory size fails the test.
    EXPECT_EQ(r.output.find("RAM: "), std::string::npos) << r.output;
}

}  // namespace
