/*
 * Runs the built app with and without --asset-bundles and judges it by its log: the package's size
 * and version, the loading progress, the caching and the opening of the menu scene. Each test
 * gives the app its own temporary data folder, so no cache carries over from another test. In the
 * failure cases the menu must open all the same.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AppRun.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using acceptance::RunApp;

// The runner's default device is an Android phone: its package folder is "Android".
const fs::path kPackageFolder = fs::path("StreamingAssets") / "AssetBundles" / "Android";

// The match is exact and case-sensitive, so the expected texts below include the log's own
// prefixes and line breaks.
bool Has(const acceptance::AppResult& r, const std::string& text) {
    return r.output.find(text) != std::string::npos;
}

TEST(AssetBundleRun, ThePackageLoadsWithProgressThenTheMenuOpensAndALaterRunTakesItFromTheCache) {
    // Shared by both runs: the second finds the cache that the first one left here.
    testing_support::TempDir data;
    const std::vector<std::string> args{"--fast",          "--seconds",  "3",
                                        "--asset-bundles", "--data-dir", data.path().string()};
    auto r = RunApp(args);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Has(r, "info: CustomResourceManager: AssetBundle size: ")) << r.output;
    // The line break pins the whole number: version 10 or 12 would not match.
    EXPECT_TRUE(Has(r, " B, version: 1\n")) << r.output;
    EXPECT_TRUE(Has(r, "info: Loading the asset bundle: 0%, 0 KB/s, 00:00 left")) << r.output;
    EXPECT_TRUE(Has(r, "info: Loading the asset bundle: 100%,")) << r.output;
    EXPECT_TRUE(Has(
        r, "info: CustomResourceManager: AssetBundle successfully cached: \n/Loca_1.scene\n/menu.scene\n"))
        << r.output;
    // The package has to be in place before the menu opens, not merely at some point in the run.
    EXPECT_LT(r.output.find("successfully cached"), r.output.find("Scene loaded: menu (1)")) << r.output;

    r = RunApp(args);
    EXPECT_TRUE(Has(r, "AssetBundle successfully cached")) << r.output;
    // No progress line at all shows that the package was not loaded a second time, while the
    // caching message is still logged.
    EXPECT_FALSE(Has(r, "Loading the asset bundle")) << r.output;
    EXPECT_TRUE(Has(r, "Scene loaded: menu (1)")) << r.output;
}

// A relative folder is taken from the working folder: the package is read from it as a file.
TEST(AssetBundleRun, APackageInARelativeAssetsFolderLoadsToo) {
    testing_support::TempDir data;
    // The path is made relative to this process's working folder, which the app inherits from the
    // shell that starts it.
    const auto r = RunApp({"--assets", fs::relative(NB_ASSETS_DIR).string(), "--asset-bundles", "--fast",
                           "--seconds", "30", "--data-dir", data.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(Has(
        r, "info: CustomResourceManager: AssetBundle successfully cached: \n/Loca_1.scene\n/menu.scene\n"))
        << r.output;
    EXPECT_TRUE(Has(r, "Scene loaded: menu (1)")) << r.output;
}

TEST(AssetBundleRun, AMissingOrDamagedPackageIsLoggedAndTheMenuStillOpens) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: the package is removed
        const char* error;
    };
    const Case cases[] = {
        {"missing", nullptr, "error: CustomResourceManager: Couldn't open file"},
        {"damaged", "not a package", "error: CustomResourceManager: the compressed stream is damaged"},
    };
    for (const Case& c : cases) {
        // The package is removed or overwritten in a copy, so the shared assets stay whole for the
        // other tests.
        testing_support::TempDir assets, data;
        fs::copy(NB_ASSETS_DIR, assets.path(), fs::copy_options::recursive);
        const fs::path package = assets.path() / kPackageFolder / "package";
        if (c.content)
            std::ofstream(package, std::ios::binary | std::ios::trunc) << c.content;
        else
            fs::remove(package);
        const auto r = RunApp({"--fast", "--seconds", "3", "--asset-bundles", "--assets",
                               assets.path().string(), "--data-dir", data.path().string()});
        // A failed load is no failed run: the error is only logged and the exit code stays 0.
        EXPECT_EQ(r.exitCode, 0) << c.name;
        EXPECT_TRUE(Has(r, c.error)) << c.name << "\n" << r.output;
        // The loading line keeps the progress the failed load reached.
        EXPECT_TRUE(Has(r, "info: Loading the asset bundle: 0%,")) << c.name << "\n" << r.output;
        EXPECT_FALSE(Has(r, "Loading the asset bundle: 100%")) << c.name << "\n" << r.output;
        EXPECT_TRUE(Has(r, "Scene loaded: menu (1)")) << c.name << "\n" << r.output;
    }
}

TEST(AssetBundleRun, WithoutTheOptionNoPackageIsLoaded) {
    testing_support::TempDir data;
    const auto r = RunApp({"--fast", "--seconds", "2", "--data-dir", data.path().string()});
    // One search covers the size, the success message and the package path, since each would
    // contain this word.
    EXPECT_FALSE(Has(r, "AssetBundle")) << r.output;
    EXPECT_TRUE(Has(r, "Scene loaded: menu (1)")) << r.output;
}

}  // namespace
