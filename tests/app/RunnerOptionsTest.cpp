#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/RunnerOptions.h"
#include "support/TempDir.h"

namespace {

using Args = std::vector<std::string>;

TEST(RunnerOptions, RefusesValuesOutOfRangeNotFiniteOrWithTrailingJunk) {
    struct Case {
        Args args;
        std::string error;  // the start of the message
    };
    const Case cases[] = {
        {{"--seconds", "nan"}, "bad value for --seconds: nan"},
        {{"--seconds", "inf"}, "bad value for --seconds: inf"},
        {{"--seconds", "-infinity"}, "bad value for --seconds: -infinity"},
        {{"--seconds", "1e400"}, "bad value for --seconds: 1e400"},
        {{"--seconds", "-1"}, "bad value for --seconds: -1"},
        {{"--seconds", "10x"}, "bad value for --seconds: 10x"},
        {{"--seconds", " 5"}, "bad value for --seconds:  5"},
        {{"--seconds", ""}, "bad value for --seconds: \"\""},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--autoplay", "--battles", "4294967297"}, "bad value for --battles: 4294967297"},
        {{"--autoplay", "--battles", "0"}, "bad value for --battles: 0"},
        {{"--autoplay", "--battles", "-3"}, "bad value for --battles: -3"},
        {{"--autoplay", "--battles", "10x"}, "bad value for --battles: 10x"},
        {{"--autoplay", "--battles"}, "--battles needs a value"},
        {{"--memory", "4294967297"}, "bad value for --memory: 4294967297"},
        {{"--memory", "-5"}, "bad value for --memory: -5"},
        {{"--memory", "1.5"}, "bad value for --memory: 1.5"},
        {{"--screen", "4294967297x1"}, "bad value for --screen: 4294967297x1"},
        {{"--screen", "1x4294967297"}, "bad value for --screen: 1x4294967297"},
        {{"--screen", "10x"}, "bad value for --screen: 10x"},
        {{"--screen", "x10"}, "bad value for --screen: x10"},
        {{"--screen", "-1x10"}, "bad value for --screen: -1x10"},
        {{"--screen", "10x10x"}, "bad value for --screen: 10x10x"},
        {{"--screen"}, "--screen needs a value"},
        {{"--seed", "4294967296"}, "bad value for --seed: 4294967296"},
        {{"--seed", "-1"}, "bad value for --seed: -1"},
        {{"--seed", "7x"}, "bad value for --seed: 7x"},
        {{"--log", ""}, "bad value for --log: \"\""},
        {{"--log"}, "--log needs a value"},
        {{"--audio-out", ""}, "bad value for --audio-out: \"\""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--language", "Klingon"}, "bad value for --language: Klingon"},
        {{"--ads", "sometimes"}, "bad value for --ads: sometimes (expected ready, none, fail or disabled)"},
        {{"--ads", "Ready"}, "bad value for --ads: Ready"},
        {{"--ads", ""}, "bad value for --ads: \"\""},
        {{"--ads"}, "--ads needs a value"},
        {{"--autoplay", "--autoplay-shop", "no"}, "bad value for --autoplay-shop: no (expected on or off)"},
        {{"--autoplay", "--autoplay-shop", "Off"}, "bad value for --autoplay-shop: Off"},
        {{"--autoplay", "--autoplay-shop"}, "--autoplay-shop needs a value"},
        {{"--native-journal", ""}, "bad value for --native-journal: \"\""},
        {{"--native-journal"}, "--native-journal needs a value"},
        {{"--server", "127.0.0.1:8080"}, "bad value for --server: 127.0.0.1:8080"},
        {{"--server", "ftp://127.0.0.1"}, "bad value for --server: ftp://127.0.0.1"},
        {{"--server", "http://"}, "bad value for --server: http://"},
        {{"--server", "http://127.0.0.1/api"}, "bad value for --server: http://127.0.0.1/api"},
        {{"--server"}, "--server needs a value"},
        {{"--server", "http://127.0.0.1:0"}, "bad value for --server: http://127.0.0.1:0"},
        {{"--server", "http://127.0.0.1:65536"}, "bad value for --server: http://127.0.0.1:65536"},
        {{"--server", "http://[::1"}, "bad value for --server: http://[::1"},
        {{"--server", "http://[::1]x"}, "bad value for --server: http://[::1]x"},
        {{"--server", "http://::1:8080"}, "bad value for --server: http://::1:8080"},
        {{"--server", "http://127.0.0.1:99999999999"},
         "bad value for --server: http://127.0.0.1:99999999999"},
        {{"--server", "http://127.0.0.1:http"}, "bad value for --server: http://127.0.0.1:http"},
        {{"--server", "http://127.0.0.1:"}, "bad value for --server: http://127.0.0.1:"},
        {{"--server", "http://:8080"}, "bad value for --server: http://:8080"},
        {{"--server", "http://player@127.0.0.1:8080"},
         "bad value for --server: http://player@127.0.0.1:8080"},
        {{"--server", "https://player:secret@config.example/"},
         "bad value for --server: https://player:secret@config.example/"},
        {{"--assets", ""}, "bad value for --assets: \"\""},
        {{"--assets"}, "--assets needs a value"},
        {{"--scene", ""}, "bad value for --scene: \"\""},
        {{"--scene"}, "--scene needs a value"},
        {{"--screenshot", ""}, "bad value for --screenshot: \"\""},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window"},
        {{"--screenshot", "a.png", "--headless"}, "--screenshot needs the window"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseRunnerOptions(c.args, error)) << c.args.back();
        EXPECT_TRUE(error.starts_with(c.error)) << c.args.back() << " -> " << error;
    }
}

// The packaged files' folder must be there and hold something; a relative one is taken from the
// working folder and kept absolute.
TEST(RunnerOptions, TheAssetsFolderMustExistAndHoldFiles) {
    const testing_support::TempDir folder;
    folder.Write("file.txt", "not a folder");
    std::filesystem::create_directory(folder.path() / "empty");
    for (const auto& [name, problem] : std::vector<std::pair<std::string, std::string>>{
             {"missing", "no such folder"}, {"file.txt", "not a folder"}, {"empty", "the folder is empty"}}) {
        const std::string dir = (folder.path() / name).string();
        std::string error;
        EXPECT_FALSE(ParseRunnerOptions({"--assets", dir}, error));
        EXPECT_EQ(error, "bad value for --assets: " + dir +
                             " (expected a folder of the app's packaged files: " + problem + ")");
    }
    std::string error;
    const auto o = ParseRunnerOptions({"--assets", std::filesystem::relative(NB_ASSETS_DIR).string()}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(std::filesystem::path(o->assetsDir).is_absolute()) << o->assetsDir;
    EXPECT_TRUE(std::filesystem::equivalent(o->assetsDir, NB_ASSETS_DIR));
}

TEST(RunnerOptions, TakesTheEdgesOfEachRange) {
    std::string error;
    const auto o = ParseRunnerOptions({"--seconds", "0", "--seed", "4294967295", "--autoplay", "--battles",
                                       "2147483647", "--memory", "1", "--screen", "1x2147483647"},
                                      error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seconds, 0.0);
    EXPECT_EQ(o->seed, 4294967295u);
    EXPECT_EQ(o->battles, 2147483647);
    EXPECT_EQ(o->memoryMB, 1);
    EXPECT_EQ(o->screenWidth, 1);
    EXPECT_EQ(o->screenHeight, 2147483647);
    EXPECT_EQ(ParseRunnerOptions({"--seconds", "2.5"}, error)->seconds, 2.5);
    EXPECT_EQ(ParseRunnerOptions({"--data-dir", ""}, error)->dataDir, "");
    EXPECT_TRUE(ParseRunnerOptions({"--asset-bundles"}, error)->assetBundles);
    EXPECT_FALSE(ParseRunnerOptions({}, error)->assetBundles);
    EXPECT_EQ(ParseRunnerOptions({"--server", "http://127.0.0.1:8080/"}, error)->server,
              "http://127.0.0.1:8080/");
    EXPECT_EQ(ParseRunnerOptions({"--server", "https://config.example"}, error)->server,
              "https://config.example");
    for (const char* server :
         {"http://127.0.0.1:1", "http://127.0.0.1:65535/", "http://[::1]:8080", "http://[::1]"})
        EXPECT_EQ(ParseRunnerOptions({"--server", server}, error)->server, server);
    EXPECT_EQ(ParseRunnerOptions({}, error)->server, "");
    EXPECT_TRUE(ParseRunnerOptions({}, error)->autoplayShop);
    EXPECT_TRUE(ParseRunnerOptions({"--autoplay", "--autoplay-shop", "on"}, error)->autoplayShop);
    EXPECT_FALSE(ParseRunnerOptions({"--autoplay", "--autoplay-shop", "off"}, error)->autoplayShop);
    EXPECT_FALSE(ParseRunnerOptions({}, error)->headless);
    EXPECT_TRUE(ParseRunnerOptions({"--headless"}, error)->headless);
    EXPECT_EQ(ParseRunnerOptions({"--screenshot", "run/menu.png"}, error)->screenshot, "run/menu.png");
}

TEST(RunnerOptions, TheSceneMustBeOneTheGameCanOpen) {
    const std::vector<std::string> openable{"menu", "Loca_1"};
    std::string error;
    EXPECT_EQ(ParseRunnerOptions({}, error)->scene, "");
    EXPECT_TRUE(CheckScene(*ParseRunnerOptions({}, error), openable, error));
    const auto good = ParseRunnerOptions({"--scene", "Loca_1", "--autoplay"}, error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->scene, "Loca_1");
    EXPECT_TRUE(CheckScene(*good, openable, error));
    for (const char* unknown : {"Loca_9", "loca_1", "loading"}) {
        EXPECT_FALSE(CheckScene(*ParseRunnerOptions({"--scene", unknown}, error), openable, error));
        EXPECT_EQ(error,
                  std::string("bad value for --scene: ") + unknown + " (expected one of menu, Loca_1)");
    }
}

// The stand-ins' device and journal reach the Java VM as system properties; the class path stays
// the built jar.
TEST(RunnerOptions, TheAdDeviceAndTheJournalBecomeTheStandInsSystemProperties) {
    using Properties = std::map<std::string, std::string>;
    struct Case {
        Args args;
        Properties properties;
    };
    const Case cases[] = {
        {{}, {{"navalbattle.ads", "ready"}}},
        {{"--ads", "none"}, {{"navalbattle.ads", "none"}}},
        {{"--ads", "fail"}, {{"navalbattle.ads", "fail"}}},
        {{"--ads", "disabled", "--native-journal", "run/j.jsonl"},
         {{"navalbattle.ads", "disabled"}, {"navalbattle.journal", "run/j.jsonl"}}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto o = ParseRunnerOptions(c.args, error);
        ASSERT_TRUE(o) << error;
        const engine::JavaVmOptions vm = StandInVmOptions(*o);
        EXPECT_EQ(vm.systemProperties, c.properties) << testing::PrintToString(c.args);
        EXPECT_TRUE(vm.classPath.empty());
    }
}

}  // namespace
