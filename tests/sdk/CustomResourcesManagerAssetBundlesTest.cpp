/*
 * Runs the asset bundle loader against packaged files, a local HTTP server and bare formulas. The
 * first fixture writes a bundle folder, boots a start-up scene whose host has bundles enabled, and
 * steps until the menu opens; tests change the info and package members beforehand to choose what
 * the loader finds. The download fixture keeps that set-up but points the streaming path at the
 * server and waits in real time. Both collect the loader's progress, speed and time events, while
 * the formula fixture calls the calculations directly without booting.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/BundleCache.h"
#include "platform/system/Application.h"
#include "sdk/ConfigFiles.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/CustomResourcesManagerAssetBundles.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;
using CustomCode::CustomResourcesManager;
using Loader = CustomCode::CustomResourcesManagerAssetBundles;
using engine::LogType;
using engine::SceneManager;

// NB_ASSETS_DIR comes from the build, and this folder must hold the info.json and package that the
// tests start from.
const fs::path kPackagedBundle = fs::path(NB_ASSETS_DIR) / "StreamingAssets" / "AssetBundles" / "Android";

// A file that cannot be opened gives an empty string, not an error. Binary mode keeps the
// compressed bytes as they are.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes gzip-compressed.
std::string Gzipped(const std::string& bytes) {
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    // The output starts at the upper bound plus 32 spare bytes, so a single Z_FINISH call can
    // complete the stream, and it is cut to total_out before deflateEnd releases the state.
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&z, bytes.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// The checksum is pasted in as raw JSON, so the caller passes the digits of a number. The size
// stays at 181 whatever package goes with it, which is why the failing cases below still expect
// "181 B" in the log.
std::string Info(const std::string& checksum) {
    return R"({"size": 181, "version": 1, "checksum": )" + checksum + "}";
}

// What a loading screen hears.
struct Reports {
    // One entry per event in the order received; in the download test the same index in all three
    // lists belongs to the same report.
    std::vector<float> progress;
    std::vector<std::string> speed, time;
};

// A start-up scene whose host loads the bundle of its own packaged files before a bare menu.
class BundleLoaderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The assets directory has to be set before Run starts the engine. The info and package
        // read here are only defaults that a test may replace before it calls Run.
        options.assetsDir = assets.path().string();
        assets.Write("StreamingAssets/vq_builds.txt", sdk_test::kBuilds);
        assets.Write("StreamingAssets/vq_project.txt", sdk_test::kProject);
        info = ReadAll(kPackagedBundle / "info.json");
        package = ReadAll(kPackagedBundle / "package");
    }

    // Writes the bundle folder (a missing piece is left out), starts a run and steps until the
    // menu opens or `frames` have passed.
    void Run(std::function<void(CustomResourcesManager&)> configure = nullptr, int frames = 30) {
        const fs::path folder = assets.path() / "StreamingAssets" / "AssetBundles" / "Android";
        // Clears what an earlier Run in the same test wrote; otherwise a package that has since
        // been reset would still be found on disk.
        fs::remove_all(folder);
        if (info) assets.Write("StreamingAssets/AssetBundles/Android/info.json", *info);
        if (package) assets.Write("StreamingAssets/AssetBundles/Android/package", *package);
        StartEngine();
        // Subscribing comes before Boot, so the very first report, the one with progress 0, is
        // caught too.
        Subscribe();
        // The order matters: "menu" has build index 1, which the test without a scene name relies
        // on. The configure callback runs last in the host's scene, so it can override the fields
        // set just before it.
        SceneManager::SetBuildList(
            {{"SceneCustomCode",
              [configure] {
                  auto* host = engine::GameObject::Create("Host")->AddComponent<CustomResourcesManager>();
                  host->enableAssetBundles = true;
                  host->assetBundlesNextSceneName = "menu";
                  if (configure) configure(*host);
              }},
             {"menu", [] {}}});
        engine->Boot(0);
        // At most 30 frames by default, half a second of game time. Running out of frames is not a
        // failure here, so each test checks the active scene itself.
        for (int i = 0; i < frames && SceneManager::GetActiveScene().name != "menu"; ++i)
            engine->Step(1.0 / 60);
    }

    // Starts from empty lists, so after a second Run the reports are those of that run alone.
    void Subscribe() {
        reports = {};
        auto& s = Loader::S();
        s.loadingProgress.Subscribe([this](float p) { reports.progress.push_back(p); });
        s.loadingSpeed.Subscribe([this](const std::string& t) { reports.speed.push_back(t); });
        s.loadingTime.Subscribe([this](const std::string& t) { reports.time.push_back(t); });
    }

    // Matches the type and only the beginning of the line, for messages whose endings vary, such
    // as a file path or a checksum.
    bool Logged(LogType type, const std::string& start) const {
        for (const auto& line : log->lines())
            if (line.type == type && line.text.starts_with(start)) return true;
        return false;
    }

    testing_support::TempDir assets;
    // Without a value the file is not written at all; an empty string would still write an empty
    // file.
    std::optional<std::string> info, package;
    Reports reports;
};

TEST_F(BundleLoaderTest, ThePackageLoadsWithItsReportsAndTheConfiguredSceneOpens) {
    Run();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    EXPECT_TRUE(log->Contains(LogType::Log, "CustomResourceManager: AssetBundle size: 181 B, version: 1"));
    EXPECT_TRUE(log->Contains(
        LogType::Log,
        "CustomResourceManager: AssetBundle successfully cached: \n/Loca_1.scene\n/menu.scene\n"));
    ASSERT_FALSE(reports.progress.empty());
    EXPECT_EQ(reports.progress.front(), 0.0f);
    EXPECT_EQ(reports.speed.front(), "0 KB/s");
    EXPECT_EQ(reports.time.front(), "00:00");  // nothing loaded yet: no rate to divide by
    // Only the loader is gone at this point; the host object that attached it is still there.
    EXPECT_FALSE(Loader::S().Instance);        // the loader removed itself
    EXPECT_TRUE(engine::GameObject::Find("Host"));
}

TEST_F(BundleLoaderTest, ACachedPackageLoadsWithoutReportsOnTheNextRun) {
    Run();
    // Makes sure the first run really filled the cache, under the output path plus the package's
    // name, before the packaged file is taken away.
    ASSERT_TRUE(engine::BundleCache::IsCached(Loader::S().outputPath + "/package"));
    package.reset();  // the cache alone answers now
    Run();
    EXPECT_TRUE(log->Contains(
        LogType::Log,
        "CustomResourceManager: AssetBundle successfully cached: \n/Loca_1.scene\n/menu.scene\n"));
    EXPECT_TRUE(reports.progress.empty());
    EXPECT_TRUE(reports.speed.empty());
    EXPECT_TRUE(reports.time.empty());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
}

// With no checksum to check, a cached copy that no longer reads is dropped, and the packaged
// package loads in its place.
TEST_F(BundleLoaderTest, ADamagedCachedCopyGivesWayToThePackagedOne) {
    info = Info("0");
    Run();
    const fs::path cache = engine::BundleCache::Folder();
    int damaged = 0;
    // The cached copy is found by its .tar extension and overwritten in place, so its cache entry
    // stays where it was while its content no longer reads as an archive.
    for (const auto& entry : fs::recursive_directory_iterator(cache))
        if (entry.path().extension() == ".tar") {
            std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "damaged";
            ++damaged;
        }
    // Exactly one file must have been hit; with none, the runs below would pass on an intact copy
    // and prove nothing.
    ASSERT_EQ(damaged, 1);
    for (int run = 0; run < 2; ++run) {  // the second run takes the copy the first one cached again
        SCOPED_TRACE(run);
        Run();
        EXPECT_TRUE(log->Contains(
            LogType::Log,
            "CustomResourceManager: AssetBundle successfully cached: \n/Loca_1.scene\n/menu.scene\n"));
        EXPECT_FALSE(Logged(LogType::Error, "CustomResourceManager: "));
        EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    }
}

// Each case swaps in its own info.json and package, runs the whole start-up and compares the error
// lines, the logged size and whether the bundle was cached. In every case the menu has to open.
TEST_F(BundleLoaderTest, EveryFailureIsLoggedAndTheConfiguredSceneStillOpens) {
    const std::string good = package.value();
    struct Case {
        const char* name;
        std::optional<std::string> info, package;
        std::vector<std::string> errors;  // the starts of the error lines expected
        std::string size;                 // size and version as logged
        bool loads;                       // the package loads after all
    };
    // A checksum of 0, or one that cannot be read, means no check: 4294967296 is 2 to the 32nd,
    // one more than an unsigned 32-bit value holds, so it is logged as an error and the package
    // still loads. Sizes may be given as text, and "1536" is logged as 1536 / 1024 = 1.5 KB. The
    // 600 letters decompress well but form no tar header, while 1024 zero bytes are the two empty
    // 512-byte blocks that end a tar archive, so that one is valid and holds no scenes.
    const Case cases[] = {
        {"CRC mismatch",
         Info("12345"),
         good,
         {"CustomResourceManager: CRC mismatch: the package "},
         "181 B, version: 1",
         false},
        // The defaults then: no CRC to check, so the package still loads.
        {"info.json missing",
         std::nullopt,
         good,
         {"CustomResourceManager: Couldn't open file"},
         "0 B, version: 1",
         true},
        {"unreadable keys",
         std::string(R"({"size": "big", "version": "1.5"})"),
         good,
         {"CustomResourceManager: Key 'size' not found at info.json!\nInput string was not in a correct "
          "format.",
          "CustomResourceManager: Key 'version' not found at info.json!\nInput string was not in a correct "
          "format.",
          "CustomResourceManager: Key 'checksum' not found at info.json!\nThe given key 'checksum' was not "
          "present"},
         "0 B, version: 1",
         true},
        {"not an object",
         std::string("[1, 2]"),
         good,
         {"CustomResourceManager: Key 'size' not found at info.json!\ninfo.json does not hold a JSON "
          "object."},
         "0 B, version: 1",
         true},
        {"numbers in texts, a checksum beyond 32 bits",
         std::string(R"({"size": "1536", "version": "2", "checksum": 4294967296})"),
         good,
         {"CustomResourceManager: Key 'checksum' not found at info.json!\nValue was either too large or too "
          "small "
          "for a unsigned 32-bit integer."},
         "1.5 KB, version: 2",
         true},
        {"package missing",
         Info("0"),
         std::nullopt,
         {"CustomResourceManager: Couldn't open file"},
         "181 B, version: 1",
         false},
        {"package damaged",
         Info("0"),
         std::string("not a package"),
         {"CustomResourceManager: the compressed stream is damaged"},
         "181 B, version: 1",
         false},
        {"package cut short",
         Info("0"),
         good.substr(0, good.size() / 2),
         {"CustomResourceManager: the package ends before its compressed stream does"},
         "181 B, version: 1",
         false},
        {"not an archive",
         Info("0"),
         Gzipped(std::string(600, 'x')),
         {"CustomResourceManager: the package "},
         "181 B, version: 1",
         false},
        {"no scenes",
         Info("0"),
         Gzipped(std::string(1024, '\0')),
         {"CustomResourceManager: AssetBundle is empty!"},
         "181 B, version: 1",
         false},
    };
    for (const Case& c : cases) {
        info = c.info;
        package = c.package;
        fs::remove_all(data.path() / "BundleCache");  // a copy cached by an earlier case would answer
        Run();
        // Each listed start must appear among the errors; further errors would not fail the case.
        for (const auto& error : c.errors)
            EXPECT_TRUE(Logged(LogType::Error, error)) << c.name << ": " << error;
        EXPECT_TRUE(log->Contains(LogType::Log, "CustomResourceManager: AssetBundle size: " + c.size))
            << c.name;
        // Compared with the flag rather than just expected, so the cases that must not load also
        // fail if the success line turns up.
        EXPECT_EQ(log->Contains(LogType::Log,
                                "CustomResourceManager: AssetBundle successfully cached: \n/Loca_1.scene\n"
                                "/menu.scene\n"),
                  c.loads)
            << c.name;
        EXPECT_EQ(SceneManager::GetActiveScene().name, "menu") << c.name;
    }
}

TEST_F(BundleLoaderTest, WithoutASceneNameTheHostOpensSceneOneAndTheLoadersOwnLoadFails) {
    Run([](CustomResourcesManager& host) { host.assetBundlesNextSceneName = ""; });
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    // Run stops as soon as the menu is active, which here is the host's doing. The extra frames
    // give the loader time for its own attempt with the empty name, which ends in the error below.
    engine->StepFrames(5);
    EXPECT_TRUE(log->Contains(LogType::Error, "Scene '' couldn't be loaded because it is not in the build"));
}

TEST_F(BundleLoaderTest, TheHostAttachesTheLoaderOnlyWhenAssetBundlesAreOn) {
    Run([](CustomResourcesManager& host) { host.enableAssetBundles = false; });
    EXPECT_EQ(SceneManager::GetActiveScene().name, "menu");
    EXPECT_FALSE(Logged(LogType::Log, "CustomResourceManager: AssetBundle"));
}

// The start-up files and the bundle served from a server, the package 20 bytes at a time.
class BundleDownloadTest : public BundleLoaderTest {
protected:
    // Runs until the menu opens; the package's connection drops once `served` bytes are sent.
    void RunFromServer(std::size_t served = std::string::npos) {
        // Makes a handler that owns a copy of the content, since it is called long after this
        // function's parameter is gone.
        auto file = [](const std::string& content) {
            return [content](const httplib::Request&, httplib::Response& res) {
                res.set_content(content, "application/octet-stream");
            };
        };
        auto& routes = server.Routes();
        routes.Get("/StreamingAssets/vq_builds.txt", file(sdk_test::kBuilds));
        routes.Get("/StreamingAssets/vq_project.txt", file(sdk_test::kProject));
        routes.Get("/StreamingAssets/AssetBundles/Android/info.json", file(*info));
        const std::string body = *package;
        routes.Get("/StreamingAssets/AssetBundles/Android/package",
                   [this, body, served](const httplib::Request&, httplib::Response& res) {
                       // The provider is called again for each piece, with the offset reached so
                       // far. A 181-byte body goes out as nine pieces of 20 bytes and one of a
                       // single byte, and the 30 ms pause before each spreads it over at least 300
                       // ms.
                       res.set_content_provider(
                           body.size(), "application/octet-stream",
                           [this, body, served](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               // Returning false makes the server drop the connection although the
                               // full length was announced. With served at 100 the pieces at
                               // offsets 0 to 80 are sent and the call at offset 100 ends it; the
                               // default is larger than any offset, so the body is sent whole.
                               if (offset >= served) return false;
                               server.Sleep(std::chrono::milliseconds(30));
                               sink.write(body.data() + offset,
                                          std::min<std::size_t>(20, body.size() - offset));
                               return true;
                           });
                   });
        server.Start();

        StartEngine();
        Subscribe();
        SceneManager::SetBuildList(
            {{"SceneCustomCode",
              [] {
                  auto* host = engine::GameObject::Create("Host")->AddComponent<CustomResourcesManager>();
                  host->enableAssetBundles = true;
                  host->assetBundlesNextSceneName = "menu";
              }},
             {"menu", [] {}}});
        // Has to be in place before Boot, because the start-up scene reads its configuration files
        // from this address too.
        engine::Application::Facts().streamingAssetsPath = server.Url("/StreamingAssets");
        engine->Boot(0);
        // The server works in real time, so the limit is on the wall clock and not a number of
        // frames. Each pass steps 0.1 seconds of game time and sleeps 5 ms, so game time runs up
        // to 20 times faster than the download.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (SceneManager::GetActiveScene().name != "menu" && std::chrono::steady_clock::now() < deadline) {
            engine->Step(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    engine::test::TestHttpServer server;
};

// Served slowly, the package reports its progress over several frames.
TEST_F(BundleDownloadTest, ProgressSpeedAndTimeLeftFollowTheDownload) {
    RunFromServer();
    ASSERT_EQ(SceneManager::GetActiveScene().name, "menu");
    EXPECT_TRUE(log->Contains(
        LogType::Log,
        "CustomResourceManager: AssetBundle successfully cached: \n/Loca_1.scene\n/menu.scene\n"));

    ASSERT_GT(reports.progress.size(), 2u);
    // Equal neighbours are allowed, as a frame may pass without new bytes; only a step back fails.
    EXPECT_TRUE(std::is_sorted(reports.progress.begin(), reports.progress.end()));
    EXPECT_TRUE(std::any_of(reports.progress.begin(), reports.progress.end(),
                            [](float p) { return p > 0 && p < 1; }));
    ASSERT_EQ(reports.speed.size(), reports.progress.size());
    ASSERT_EQ(reports.time.size(), reports.progress.size());
    // A speed has at most one decimal and is given in KB or MB; a time has at least two digits of
    // minutes and exactly two of seconds.
    const std::regex speed(R"(\d+(\.\d)? (KB|MB)/s)"), time(R"(\d\d+:\d\d)");
    for (std::size_t i = 0; i < reports.progress.size(); ++i) {
        EXPECT_TRUE(std::regex_match(reports.speed[i], speed)) << reports.speed[i];
        EXPECT_TRUE(std::regex_match(reports.time[i], time)) << reports.time[i];
    }
    // Part way through, time is left; a 181-byte package goes far below 1 MB/s.
    EXPECT_NE(std::find_if(reports.time.begin(), reports.time.end(),
                           [](const std::string& t) { return t != "00:00"; }),
              reports.time.end());
    EXPECT_TRUE(reports.speed.back().ends_with(" KB/s"));
}

// A download that breaks off reports the progress it reached to the end, not a full one.
TEST_F(BundleDownloadTest, ADownloadThatBreaksOffKeepsTheProgressItReached) {
    RunFromServer(100);  // of 181 bytes
    ASSERT_EQ(SceneManager::GetActiveScene().name, "menu");
    EXPECT_FALSE(log->Contains("AssetBundle successfully cached"));
    ASSERT_FALSE(reports.progress.empty());
    // The last value being the largest shows that the progress did not fall back after the break.
    // 100 of 181 bytes is about 0.55, so the bounds below also rule out a final jump to 1.
    EXPECT_EQ(reports.progress.back(), *std::max_element(reports.progress.begin(), reports.progress.end()));
    EXPECT_GT(reports.progress.back(), 0.4f);
    EXPECT_LT(reports.progress.back(), 0.6f);
}

// The formulas, on a loader that is not started.
class BundleLoaderFormulaTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The engine is started but neither booted nor stepped, so the tests set the loader's
        // fields by hand and call its methods directly. The two strings keep just the latest text
        // of each event, overwritten by the next case.
        StartEngine();
        loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
        Loader::S().loadingSpeed.Subscribe([this](const std::string& t) { speed = t; });
        Loader::S().loadingTime.Subscribe([this](const std::string& t) { time = t; });
    }
    Loader* loader = nullptr;
    std::string speed, time;
};

// A size moves up a unit for each full 1024, and GB is the last one: 5 times 1024 to the fourth
// stays at 5120 GB. The unit is chosen before rounding, so 1048575 bytes give 1023.999 KB, which
// is shown as 1024 KB and not as 1 MB.
TEST_F(BundleLoaderFormulaTest, SizesTakeTheLargestUnitTheyFill) {
    struct Case {
        double bytes;
        double size;
        Loader::SizeUnit unit;
    };
    const Case cases[] = {
        {1536, 1.5, Loader::SizeUnit::KB},
        {1023, 1023, Loader::SizeUnit::B},
        {1024, 1, Loader::SizeUnit::KB},
        {5242880, 5, Loader::SizeUnit::MB},
        {1048575, 1024, Loader::SizeUnit::KB},  // the unrounded 1023.999... decides
        {3.0 * 1024 * 1024 * 1024, 3, Loader::SizeUnit::GB},
        {5.0 * 1024 * 1024 * 1024 * 1024, 5120, Loader::SizeUnit::GB},
        {0, 0, Loader::SizeUnit::B},
    };
    for (const Case& c : cases) {
        loader->size = c.bytes;
        // CalculateSize changes size and unit in place, so both must be set again for each case,
        // with the size in bytes.
        loader->sizeUnit = Loader::SizeUnit::B;
        loader->CalculateSize();
        EXPECT_EQ(loader->size, c.size) << c.bytes;
        EXPECT_EQ(loader->sizeUnit, c.unit) << c.bytes;
    }
}

// The speed is the loaded part in MB divided by the elapsed time: half of 20 MB in 4.01 seconds is
// 2.49, shown as 2.5 MB/s. Units step by 1024 on the way to MB, but a speed below 1 MB/s is
// multiplied by 1000: 0.25 MB in 1.01 seconds is 0.2475 MB/s, shown as 247.5 KB/s.
TEST_F(BundleLoaderFormulaTest, SpeedAndTimeLeftTexts) {
    struct Case {
        double size;
        Loader::SizeUnit unit;
        float progress, time;
        const char* speed;
        const char* timeLeft;
    };
    // Time left is the missing part over that same rate. For 100 MB at progress 0.001, 99.9 MB
    // remain at about 0.099 MB/s, roughly 1009 seconds or 16:49. In the last case about ten
    // billion seconds would remain, and the text falls back to 00:00.
    const Case cases[] = {
        {20, Loader::SizeUnit::MB, 0.5f, 4.01f, "2.5 MB/s", "00:04"},
        {0.5, Loader::SizeUnit::MB, 0.5f, 1.01f, "247.5 KB/s", "00:01"},
        // The speed is labelled in MB/s or KB/s whatever the size's own unit.
        {2048, Loader::SizeUnit::KB, 1.0f, 1.01f, "2 MB/s", "00:00"},
        {1.5, Loader::SizeUnit::GB, 0.5f, 2.01f, "382.1 MB/s", "00:02"},
        {181, Loader::SizeUnit::B, 1.0f, 1.01f, "0.2 KB/s", "00:00"},
        {100, Loader::SizeUnit::MB, 0.001f, 1.01f, "99 KB/s", "16:49"},
        // Nothing loaded yet, or no size: no rate to divide by.
        {20, Loader::SizeUnit::MB, 0.0f, 1.01f, "0 KB/s", "00:00"},
        {0, Loader::SizeUnit::B, 0.5f, 1.01f, "0 KB/s", "00:00"},
        // A time beyond what 32 bits hold.
        {1e9, Loader::SizeUnit::MB, 1e-10f, 1.01f, "99 KB/s", "00:00"},
    };
    for (const Case& c : cases) {
        loader->size = c.size;
        loader->sizeUnit = c.unit;
        loader->currentLoadingTime = c.time;
        loader->CalcLoadingSpeed(c.progress);
        loader->CalcLoadingTime(c.progress);
        EXPECT_EQ(speed, c.speed) << c.size << " at " << c.progress;
        EXPECT_EQ(time, c.timeLeft) << c.size << " at " << c.progress;
    }
}

TEST_F(BundleLoaderFormulaTest, ThePackageFolderByPlatform) {
    auto& facts = engine::Application::Facts();
    facts.streamingAssetsPath = "/app/StreamingAssets";
    struct Case {
        engine::RuntimePlatform platform;
        bool editor;
        const char* address;
        const char* folder;
    };
    const Case cases[] = {
        {engine::RuntimePlatform::Android, false, "/app/StreamingAssets/AssetBundles/Android", "Android"},
        {engine::RuntimePlatform::LinuxPlayer, false, "/app/StreamingAssets/AssetBundles/Linux", "Linux"},
        {engine::RuntimePlatform::WindowsPlayer, false, "/app/StreamingAssets/AssetBundles/Windows",
         "Windows"},
        {engine::RuntimePlatform::OSXPlayer, false, "file:///app/StreamingAssets/AssetBundles/OSX", "OSX"},
        {engine::RuntimePlatform::IPhonePlayer, false, "file:///app/StreamingAssets/AssetBundles/iOS", "iOS"},
        {engine::RuntimePlatform::WebGLPlayer, false, "/app/StreamingAssets/AssetBundles", ""},
        {engine::RuntimePlatform::LinuxEditor, true, "file:///app/StreamingAssets/AssetBundles", ""},
    };
    for (const Case& c : cases) {
        facts.platform = c.platform;
        facts.isEditor = c.editor;
        EXPECT_EQ(Loader::GetPlatform(), c.folder);
        EXPECT_EQ(Loader::GetAssetBundlePath(false), c.address);
        EXPECT_EQ(Loader::GetAssetBundlePath(true),
                  std::string(c.address).substr(c.address[0] == 'f' ? 7 : 0));
    }
}

}  // namespace
