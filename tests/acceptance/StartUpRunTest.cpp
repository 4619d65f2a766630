/*
 * Runs the app through RunApp and judges each run from outside, by its exit code, its captured
 * output and the files left in its data folder. Tests that damage assets first copy NB_ASSETS_DIR
 * to a temporary folder and pass that with --assets, so the packaged files stay as they are.
 * Damage comes in two kinds: some files stop the start before the menu, others are reported once
 * and done without.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AppRun.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using acceptance::RunApp;

TEST(StartUpRun, ValidAssetsOpenTheMenuAndExitAfterTheGivenTime) {
    testing_support::TempDir data;
    const auto r = RunApp({"--fast", "--seconds", "3", "--data-dir", data.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Scene loaded: SceneCustomCode (0)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("CustomResourceManager: Starts with plugins:\n    VQ Configs Parser"), std::string::npos);
    EXPECT_NE(r.output.find("Scene loaded: menu (1)"), std::string::npos);
    // The data folder is new for this test, so the store found in it can only come from this run
    // and shows that --data-dir was followed.
    EXPECT_TRUE(fs::exists(data.path() / "prefs.db"));
}

// One damaged start-up file: content replaces the whole file, and line is a fragment that the
// run's output must contain.
struct Broken {
    const char* file;
    const char* content;
    const char* line;
};

class BrokenAssetsRun : public ::testing::TestWithParam<Broken> {};

// The run quits with exit code 0 even after the error, so the logged line and the absent menu are
// what tell it from a good start.
TEST_P(BrokenAssetsRun, LogsTheErrorAndQuitsWithoutOpeningTheMenu) {
    testing_support::TempDir assets, data;
    fs::copy(NB_ASSETS_DIR, assets.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The stream is a temporary that closes at the end of this statement, so the content is on
    // disk before the app starts.
    std::ofstream(assets.path() / "StreamingAssets" / GetParam().file, std::ios::trunc) << GetParam().content;
    const auto r = RunApp({"--fast", "--seconds", "30", "--assets", assets.path().string(), "--data-dir",
                           data.path().string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find(GetParam().line), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Scene loaded: menu"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAssetsRun,
    ::testing::Values(Broken{"vq_builds.txt", "not json", "error: VQConfigParser: vq_builds.txt parsing failed!"},
                      Broken{"vq_project.txt", R"({"project_info":{"available_languages":[]}})",
                             "error: VQConfigParser: vq_project.txt: project_info: banner_method field parsing failed!"}));

// A damaged file that the game can do without is logged once, naming it, also in a release
// build, and the run goes on to the menu.
TEST(StartUpRun, ADamagedClipDefaultConfigurationOrLocalizationTableIsLoggedOnce) {
    struct Case {
        const char* file;
        std::string line;  // the error line, before the file's path
    };
    const Case cases[] = {
        {"Resources/Sounds/coins.wav", "error: AudioClip: "},
        {"StreamingAssets/default_storage_config.json", "error: The packaged configuration "},
        {"Resources/loc.xml", "error: Localization: the table "},
    };
    for (const Case& c : cases) {
        testing_support::TempDir assets, data;
        fs::copy(NB_ASSETS_DIR, assets.path(), fs::copy_options::recursive);
        const fs::path file = assets.path() / c.file;
        std::ofstream(file, std::ios::trunc) << "damaged";
        const auto r = RunApp({"--fast", "--seconds", "3", "--assets", assets.path().string(), "--data-dir",
                               data.path().string()});
        EXPECT_EQ(r.exitCode, 0) << c.file;
        // Joining the message to the full path of the copied file ties the count to this file, and
        // a count of exactly 1 fails both a silent run and a repeated error.
        EXPECT_EQ(acceptance::Occurrences(r.output, c.line + file.string()), 1) << c.file << "\n" << r.output;
        EXPECT_NE(r.output.find("Scene loaded: menu (1)"), std::string::npos) << c.file;
    }
}

// A refused option gives exit code 2, which sets it apart from the 0 of a run that quits over
// broken assets.
TEST(StartUpRun, ABadOptionIsRefused) {
    const auto r = RunApp({"--seconds", "soon"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("bad value for --seconds: soon"), std::string::npos);
}

}  // namespace
