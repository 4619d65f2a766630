/*
 * Runs the app with its debugging options and judges each run by its exit code and its log, and by
 * the saved store where progress matters. One test goes straight to a battle scene, one gives
 * scene names that must be refused, and one plays from an altered copy of the assets. The runs
 * that save start on a fresh temporary folder, so the saved counts are theirs alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AppRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using acceptance::Occurrences;
using acceptance::RunApp;
using acceptance::SavedInt;

// --scene opens the battle once the menu is up, and autoplay returns to it after each result
// without passing the menu again.
TEST(DebugToolsRun, AutoplayWithASceneReturnsToItAfterEachResult) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    const auto r = RunApp({"--scene", "Loca_1", "--autoplay", "--battles", "2", "--fast", "--seed", "1",
                           "--data-dir", dir, "--ads", "none"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Autoplay: done after 2 results"), std::string::npos) << r.output;
    // The counts trace the path: a return through the menu between the two battles would make this
    // 2.
    EXPECT_EQ(Occurrences(r.output, "Scene loaded: menu (1)"), 1) << r.output;
    EXPECT_EQ(Occurrences(r.output, "Scene loaded: Loca_1 (2)"), 2) << r.output;
    EXPECT_EQ(Occurrences(r.output, "Scene loaded: loading (3)"), 2) << r.output;
    EXPECT_EQ(SavedInt(dir, "countStart"), 2);
    EXPECT_EQ(SavedInt(dir, "totalBattlesCount"), 2);
}

TEST(DebugToolsRun, ASceneTheGameCannotOpenIsABadOption) {
    // "loading" is a scene the run above does load, yet as an option it is refused just like
    // Loca_9.
    for (const char* scene : {"Loca_9", "loading", "SceneCustomCode"}) {
        const auto r = RunApp({"--fast", "--seconds", "1", "--data-dir", "", "--scene", scene});
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(std::string("navalbattle: bad value for --scene: ") + scene +
                                " (expected one of menu, Loca_1"),
                  std::string::npos)
            << r.output;
    }
}

// A screenshot build shows the battle's test buttons; the driver ends the battle with "Win".
TEST(DebugToolsRun, InAScreenshotBuildTheTestButtonEndsTheBattle) {
    testing_support::TempDir assets, data;
    // The build type is changed in a copy, so the packaged assets stay a release build.
    fs::copy(NB_ASSETS_DIR, assets.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path builds = assets.path() / "StreamingAssets" / "vq_builds.txt";
    std::ifstream in(builds);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    const std::string release = R"("build_type": "release")";
    // Without this stop, the replace below would throw on a position of npos.
    ASSERT_NE(text.find(release), std::string::npos);
    text.replace(text.find(release), release.size(), R"("build_type": "screenshot")");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // app starts.
    std::ofstream(builds, std::ios::trunc) << text;

    const std::string dir = data.path().string();
    const auto r = RunApp({"--autoplay", "--battles", "1", "--fast", "--assets", assets.path().string(),
                           "--data-dir", dir, "--ads", "none", "--autoplay-shop", "off"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const auto pressed = r.output.find("Autoplay: pressed the test button Win");
    ASSERT_NE(pressed, std::string::npos) << r.output;
    // Searching from the press onward proves the win came after it.
    EXPECT_NE(r.output.find("Autoplay: battle 1 won", pressed), std::string::npos) << r.output;
    // With no video the win pays once: a daily bonus of 100 makes 150.
    EXPECT_EQ(SavedInt(dir, "MoneyAmount"),
              50 + acceptance::DailyBonusCoins(r.output));  // and the daily bonus's
}

}  // namespace
