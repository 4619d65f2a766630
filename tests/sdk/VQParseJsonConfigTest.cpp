/*
 * Runs the config reader on real files in a temporary directory and checks what it publishes or
 * logs. Each test puts text in vq_builds.txt, vq_project.txt or both, adds a VQParseJsonConfig
 * component to a new object and steps the engine, since reading happens in frames and not when the
 * component is added. The broken-file cases change one spot in one valid text and expect an exact
 * error line, a quit request and a reader that is not initialised. The other tests cover defaults,
 * lenient values, a duplicate reader and a path that loads over several frames, and look at the
 * results through static getters and holders.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/system/Application.h"
#include "sdk/VQParseJsonConfig.h"
#include "support/EngineFixture.h"
#include "sdk/ConfigFiles.h"

namespace {

using namespace VQConfigsParser;
using engine::LogType;
using sdk_test::kBuilds;
using sdk_test::kProject;
using sdk_test::With;

class ConfigTest : public testing_support::EngineTest {
protected:
    // The path is set after the engine starts and before a reader exists, because a reader looks
    // for its files in its first frame. It is a plain directory path here, which lets one step
    // finish the whole load.
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::Application::Facts().streamingAssetsPath = files.path().string();
    }
    // Writes both files and starts a reader; its first frame reads them.
    void Read(const std::string& builds, const std::string& project) {
        // Both files must be on disk before the step below. When this returns the outcome is
        // settled, so callers check the log or the holders without stepping again.
        files.Write("vq_builds.txt", builds);
        files.Write("vq_project.txt", project);
        engine::GameObject::Create("VQConfigsParser")->AddComponent<VQParseJsonConfig>();
        engine->Step(0.01);
    }
    testing_support::TempDir files;
};

// One edit to one valid file: `from` is the text to replace, `to` its replacement, and `message`
// the error expected after the "VQConfigParser: " prefix. For example, replacing google with
// nothing leaves the payment key present but its value empty, which has a different message from a
// missing key.
struct BrokenFile {
    const char* name;
    bool buildFile;
    std::string from, to;
    std::string message;
};

// Both suites below share this one test body; the buildFile flag decides which text gets the edit.
class BrokenFiles : public ConfigTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFiles, AreLoggedExactlyAndQuitTheApp) {
    const auto& c = GetParam();
    // Only the chosen file is edited and the other stays valid, so the logged error can come only
    // from the edit.
    Read(c.buildFile ? With(kBuilds, c.from, c.to) : kBuilds, c.buildFile ? kProject : With(kProject, c.from, c.to));
    // The streamed part is evaluated only when the check fails, and then shows the last logged
    // line beside the expected one.
    EXPECT_TRUE(log->Contains(LogType::Error, "VQConfigParser: " + c.message)) << log->lines().back().text;
    EXPECT_TRUE(engine::Application::quitRequested());
    // A quit request alone is not enough: code that waits for the configs must not see them as
    // loaded after a failure.
    EXPECT_FALSE(VQParseJsonConfig::S().isInit);
}

// Shared by the cases where a value has the wrong JSON type and the error comes from the cast.
// Unlike the field messages, this text names neither the file nor the key.
const std::string kCast = "File reading error! Message: Specified cast is not valid.";

// The cases follow the file from the outside in: whole text, build_params, then its fields. A
// missing key is mostly made by renaming it, which keeps the JSON well formed, so the failure
// comes from the field check and not from the parser. The UnlockMissing edit removes the trailing
// comma too, for the same reason. Two fields differ from the rest: a missing unlock gives a
// dictionary error, and a non-boolean has_banner gives the cast error. BuildTypeCapital shows that
// values are compared with case, as "release" loads and "Release" does not.
INSTANTIATE_TEST_SUITE_P(
    Builds, BrokenFiles,
    ::testing::Values(
        BrokenFile{"NotJson", true, "", "{oops", "vq_builds.txt parsing failed!"},
        BrokenFile{"NotAnObject", true, "", "[1]", "vq_builds.txt parsing failed!"},
        BrokenFile{"EmptyText", true, "", "", "vq_builds.txt parsing failed!"},
        BrokenFile{"NoBuildParams", true, "build_params", "params", "vq_builds.txt: build_params field parsing failed!"},
        BrokenFile{"BuildParamsNotArray", true, "", R"({"build_params":{"bundle":"x"}})",
                   "vq_builds.txt: build_params field parsing failed!"},
        BrokenFile{"BundleMissing", true, R"("bundle":)", R"("bundl":)",
                   "vq_builds.txt: build_params: bundle field parsing failed!"},
        BrokenFile{"BundleEmpty", true, "com.test.game", "", "vq_builds.txt: build_params: bundle field is empty!"},
        BrokenFile{"BundleNotText", true, R"("com.test.game")", "5", kCast},
        BrokenFile{"InnerIdMissing", true, "innerID", "inner", "vq_builds.txt: build_params: innerID field parsing failed!"},
        BrokenFile{"InnerIdEmpty", true, "id-1", "", "vq_builds.txt: build_params: innerID field is empty!"},
        BrokenFile{"PlatformMissing", true, "platform", "plat", "vq_builds.txt: build_params: platform field parsing failed!"},
        BrokenFile{"PlatformEmpty", true, R"("android")", R"("")", "vq_builds.txt: build_params: platform field is empty!"},
        BrokenFile{"LanguageNotArray", true, R"(["EN","RU"])", R"("EN")",
                   "vq_builds.txt: build_params: language field parsing failed!"},
        BrokenFile{"PaymentMissing", true, "payment", "pay", "vq_builds.txt: build_params: payment field parsing failed!"},
        BrokenFile{"PaymentEmpty", true, "google", "", "vq_builds.txt: build_params: payment field is empty!"},
        BrokenFile{"UnlockMissing", true, R"("unlock":false,)", "",
                   "File reading error! Message: The given key 'unlock' was not present in the dictionary."},
        BrokenFile{"HasBannerNotBool", true, R"("has_banner":true)", R"("has_banner":"yes")", kCast},
        BrokenFile{"BuildTypeMissing", true, "build_type", "type", "vq_builds.txt: build_params: build_type field parsing failed!"},
        BrokenFile{"BuildTypeEmpty", true, R"("release")", R"("")", "vq_builds.txt: build_params: build_type field is empty!"},
        BrokenFile{"BuildTypeCapital", true, R"("release")", R"("Release")",
                   "vq_builds.txt: build_params: build_type field has invalid value!"}),
    [](const auto& info) { return std::string(info.param.name); });

// The message for text that is not JSON has the word "field" here and lacks it for vq_builds.txt,
// so the two suites can't share it. XMissing cuts the comma after the pair and YMissing the one
// before it, so what remains is still valid JSON. The invalid positions swap the axes' words:
// "top" is refused for x, and "left" for y. NotJson appears in both suites without a clash because
// the suite prefix is part of the full test name.
INSTANTIATE_TEST_SUITE_P(
    Project, BrokenFiles,
    ::testing::Values(
        BrokenFile{"NotJson", false, "", "nope", "vq_project.txt field parsing failed!"},
        BrokenFile{"NoProjectInfo", false, "project_info", "info", "vq_project.txt: project_info field parsing failed!"},
        BrokenFile{"LanguagesMissing", false, "available_languages", "langs",
                   "vq_project.txt: project_info: available_languages field parsing failed!"},
        BrokenFile{"BannerMethodMissing", false, "banner_method", "method",
                   "vq_project.txt: project_info: banner_method field parsing failed!"},
        BrokenFile{"BannerMethodEmpty", false, R"("script")", R"("")", "vq_project.txt: project_info: banner_method field is empty!"},
        BrokenFile{"BannerMethodInvalid", false, R"("script")", R"("banner")",
                   "vq_project.txt: project_info: banner_method field has invalid value!"},
        BrokenFile{"BannerPositionNotObject", false, R"({"x":"center","y":"bottom"})", R"("center")",
                   "vq_project.txt: project_info: banner_position field parsing failed!"},
        BrokenFile{"XMissing", false, R"("x":"center",)", "", "vq_project.txt: project_info: banner_position: x field parsing failed!"},
        BrokenFile{"XEmpty", false, R"("x":"center")", R"("x":"")", "vq_project.txt: project_info: banner_position: x field is empty!"},
        BrokenFile{"XInvalid", false, R"("x":"center")", R"("x":"top")",
                   "vq_project.txt: project_info: banner_position: x field has invalid value!"},
        BrokenFile{"YMissing", false, R"(,"y":"bottom")", "", "vq_project.txt: project_info: banner_position: y field parsing failed!"},
        BrokenFile{"YEmpty", false, R"("y":"bottom")", R"("y":"")", "vq_project.txt: project_info: banner_position: y field is empty!"},
        BrokenFile{"YInvalid", false, R"("y":"bottom")", R"("y":"left")",
                   "vq_project.txt: project_info: banner_position: y field has invalid value!"},
        BrokenFile{"OrientationMissing", false, "orientation", "orient",
                   "vq_project.txt: project_info: orientation field parsing failed!"},
        BrokenFile{"OrientationEmpty", false, R"("ll")", R"("")", "vq_project.txt: project_info: orientation field is empty!"},
        BrokenFile{"OrientationInvalid", false, R"("ll")", R"("landscape")",
                   "vq_project.txt: project_info: orientation field has invalid value!"},
        BrokenFile{"ResolutionsMissing", false, "resolutions", "res",
                   "vq_project.txt: project_info: resolutions field parsing failed!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Read is not used, as it would write both files. With vq_builds.txt absent, the error must quote
// the full path of the file, and it ends in a quit request just like a parsing error.
TEST_F(ConfigTest, AMissingFileIsAReadingError) {
    files.Write("vq_project.txt", kProject);
    engine::GameObject::Create("VQConfigsParser")->AddComponent<VQParseJsonConfig>();
    engine->Step(0.01);
    EXPECT_TRUE(log->Contains(LogType::Error, "VQConfigParser: File reading error! Message: Could not find file '" +
                                                  (files.path() / "vq_builds.txt").string() + "'."));
    EXPECT_TRUE(engine::Application::quitRequested());
}

// The first callback is registered before any reader exists, so it has to be kept until the load
// ends. The second comes after the load and raises the count from 1 to 2 without another step.
TEST_F(ConfigTest, ValidFilesLoadInTheFirstFrameAndSignalOnce) {
    int signals = 0;
    VQParseJsonConfig::isParseEnd([&] { ++signals; });
    EXPECT_FALSE(VQParseJsonConfig::GetVQBuildParams());
    // The edit also proves that "screenshot" is an accepted build_type besides "release".
    Read(With(kBuilds, R"("release")", R"("screenshot")"), kProject);
    EXPECT_EQ(signals, 1);
    VQParseJsonConfig::isParseEnd([&] { ++signals; });  // runs at once now
    EXPECT_EQ(signals, 2);
    EXPECT_FALSE(engine::Application::quitRequested());

    auto build = VQParseJsonConfig::GetVQBuildParams();
    ASSERT_TRUE(build);
    EXPECT_EQ(build->build_type, "screenshot");
    EXPECT_EQ(build->language, (std::vector<std::string>{"EN", "RU"}));
    EXPECT_TRUE(build->hasBanner);
    build->language.push_back("DE");  // a snapshot is independent of the holder
    EXPECT_EQ(VQBuildParamsInside::Get().language.size(), 2u);

    const auto& project = VQProjectInfoInside::Get();
    // Without quality_settings in the file, the holder keeps an unset value while the snapshot
    // gives an empty list. Code that needs to know whether the key was there has to ask the
    // holder.
    EXPECT_FALSE(project.customQualitySettings);
    EXPECT_TRUE(VQParseJsonConfig::GetVQProjectInfo()->customQualitySettings.empty());
    EXPECT_EQ(project.bannerPosition->y, "bottom");
    // Defaults of the top-level switches.
    EXPECT_TRUE(project.advertisingAtTheStart);
    EXPECT_FLOAT_EQ(project.startScreenOpacity, 0.95f);
    EXPECT_EQ(project.interstitialDelay, 60);
    // This checks that the optional text is unset, not that it means false.
    EXPECT_FALSE(project.enableVQLoggerConsole);
    EXPECT_EQ(project.customCodeDebug, "");
    EXPECT_FALSE(project.autoInterstitialScenes);
}

// Wrong values in these optional settings must not stop the load: each falls back to a default, an
// unset value or zeros, whereas a bad required field quits the app.
TEST_F(ConfigTest, LenientSwitchesAndTheQualityTable) {
    // The replaced "]}}" closes an array and two objects. quality_settings is therefore added
    // inside the inner object, the brace after its array closes that object, and the keys that
    // follow belong to the root.
    const std::string top = R"(,"quality_settings":[{"ram":"2048","quality_level":3},{"ram":"x"},7]},)"
                            R"("custom_code_debug":"yes","enable_vqlogger_console":"false",)"
                            R"("auto_interstitial_scenes":"Menu","app_id":"42","interstitial_delay":"abc",)"
                            R"("start_screen_opacity":"0.5","debug_mode_for_plugins":["metrova"],"event-console":true})";
    Read(kBuilds, With(kProject, "]}}", "]" + top));
    ASSERT_TRUE(VQParseJsonConfig::S().isInit);
    const auto& p = VQProjectInfoInside::Get();
    ASSERT_TRUE(p.customQualitySettings);
    // A bad entry keeps its place as zeros instead of being dropped, so three entries in give
    // three out. The text "2048" is read as a number, while "x" and the bare 7 become {0, 0, 0}.
    EXPECT_EQ(*p.customQualitySettings, (std::vector<CustomQualitySetting>{{2048, 3, 0}, {0, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(p.customCodeDebug, "");
    // The text is stored as written. The optional is set, so testing it as a condition gives true
    // even though it holds "false"; compare the text instead.
    EXPECT_EQ(p.enableVQLoggerConsole, std::optional<std::string>("false"));
    EXPECT_FALSE(p.autoInterstitialScenes);
    // Numbers given as text are converted, as here and for the opacity "0.5". Text that is no
    // number, such as "abc" for the delay, leaves the default of 60.
    EXPECT_EQ(p.app_id, 42);
    EXPECT_EQ(p.interstitialDelay, 60);
    EXPECT_FLOAT_EQ(p.startScreenOpacity, 0.5f);
    EXPECT_EQ(p.debugModeForPlugins, (std::vector<std::string>{"metrova"}));
    EXPECT_TRUE(p.eventConsole);
}

// The duplicate must remove its whole object, which the Ref shows by turning false once the object
// is destroyed.
TEST_F(ConfigTest, ASecondReaderDestroysItselfAndReadsNothing) {
    Read(kBuilds, kProject);
    int signals = 0;
    // Subscribing to Init directly, after the first load, does not call back at once as isParseEnd
    // would. The count stays 0 unless the second reader signals a load of its own.
    VQParseJsonConfig::S().Init.Subscribe([&] { ++signals; });
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("second");
    second->AddComponent<VQParseJsonConfig>();
    engine->StepFrames(2);
    EXPECT_FALSE(second);
    EXPECT_EQ(signals, 0);
}

TEST_F(ConfigTest, ArchivePathLoadsOverFramesAndSignalsOnceAfterBoth) {
    files.Write("vq_builds.txt", kBuilds);
    files.Write("vq_project.txt", kProject);
    engine::Application::Facts().streamingAssetsPath = "file://" + files.path().string();
    int signals = 0;
    VQParseJsonConfig::isParseEnd([&] { ++signals; });
    engine::GameObject::Create("VQConfigsParser")->AddComponent<VQParseJsonConfig>();
    // The loop stops at the first signal or after 100 steps, so a load that never ends fails the
    // check below instead of hanging.
    for (int i = 0; i < 100 && signals == 0; ++i) engine->Step(0.01);
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(VQBuildParamsInside::Get().bundle, "com.test.game");
}

}  // namespace
