/*
 * Runs the app for a few seconds with and without --development and checks that the menu's
 * progress lines reach the log only with it.
 */
#include <gtest/gtest.h>

#include "AppRun.h"
#include "support/EngineFixture.h"

namespace {

using acceptance::RunApp;

const char* const kMenuProgress[] = {"info: NMenu: Wait for CustomCode", "info: NMenu: CustomCode loaded",
                                     "info: NMenu: Continue First Load", "info: NMenu: Set banner to True"};

TEST(MenuRun, ADevelopmentBuildLogsTheMenusProgress) {
    testing_support::TempDir data;
    const auto r = RunApp({"--fast", "--seconds", "5", "--development", "--data-dir", data.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Scene loaded: menu (1)"), std::string::npos) << r.output;
    // Each line is searched for from the start of the log, so their order is not checked.
    for (const char* line : kMenuProgress)
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

TEST(MenuRun, AReleaseBuildKeepsTheMenusProgressOutOfTheLog) {
    testing_support::TempDir data;
    const auto r = RunApp({"--fast", "--seconds", "5", "--data-dir", data.path().string()});
    // Proves that the menu was reached; otherwise the absence checked next would mean nothing.
    EXPECT_NE(r.output.find("Scene loaded: menu (1)"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("NMenu: "), std::string::npos) << r.output;
}

}  // namespace
