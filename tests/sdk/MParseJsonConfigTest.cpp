#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"
#include "sdk/MBuildParams.h"
#include "sdk/MParseJsonConfig.h"
#include "sdk/MProjectInfo.h"
#include "support/EngineFixture.h"

namespace VQConfigsParser {
namespace {

using TypeJson = MParseJsonConfig::TypeJson;

std::string BuildFile(const std::string& params) { return R"({"build_params":[{)" + params + "}]}"; }
std::string ProjectFile(const std::string& info) { return R"({"project_info":{)" + info + "}}"; }

const std::string kGoodBuild = BuildFile(
    R"("language":["EN","RU"],"bundle":"com.example.game","innerID":"game-01","platform":"android",)"
    R"("payment":"google","unlock":false,"has_banner":true)");
const std::string kGoodProject = ProjectFile(
    R"("available_languages":["English","Russian"],"banner_method":"script",)"
    R"("banner_position":{"x":"center","y":"bottom"},"orientation":"ll","resolutions":["1920x1080","1280x720"])");

class MParseJsonConfigTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::Application::Facts().streamingAssetsPath = assets.path().string();
    }

    void WriteFiles(const std::string& build, const std::string& project) {
        assets.Write("vq_builds.txt", build);
        assets.Write("vq_project.txt", project);
    }

    // Requests one holder, recording every call back, and runs a few frames.
    void Request(TypeJson type) {
        MParseJsonConfig::ParseConfigFile(type, [this](bool error) { callbacks.push_back(error); });
        engine->StepFrames(3);
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : log->lines())
            if (line.type == engine::LogType::Error) out.push_back(line.text);
        return out;
    }

    testing_support::TempDir assets;
    std::vector<bool> callbacks;
};

struct BrokenCase {
    const char* name;
    TypeJson broken;
    std::string build;
    std::string project;
    std::vector<std::string> errors;
};

const BrokenCase kBrokenCases[] = {
    {"BuildNotJson", TypeJson::BuildParams, "{\"build_params\":", kGoodProject,
     {"build_params field not found!", "MBuildParams parsing was finished with error(s)!"}},
    {"BuildWithoutParams", TypeJson::BuildParams, R"({"build_params":[]})", kGoodProject,
     {"build_params field not found!", "MBuildParams parsing was finished with error(s)!"}},
    {"BuildMissingBundleTextUnlock", TypeJson::BuildParams,
     BuildFile(R"("language":["EN"],"innerID":"id","platform":"android","payment":"google",)"
               R"("unlock":"no","has_banner":true)"),
     kGoodProject,
     {"MBuildParams.bundle = Not found!", "MBuildParams.unlock = Incorrect input type!",
      "MBuildParams parsing was finished with error(s)!"}},
    {"BuildEveryKindOfProblem", TypeJson::BuildParams,
     BuildFile(R"("bundle":"b","innerID":"","platform":5,"has_banner":"yes","unlock":true)"), kGoodProject,
     {"MBuildParams.language = Not found!", "MBuildParams.innerID = Empty field!",
      "MBuildParams.platform = Incorrect input type!", "MBuildParams.payment = Not found!",
      "MBuildParams.hasBanner = Incorrect input type!", "MBuildParams parsing was finished with error(s)!"}},
    {"BuildLanguageNotAList", TypeJson::BuildParams,
     BuildFile(R"("language":"EN","bundle":"b","innerID":"i","platform":"p","payment":"g",)"
               R"("unlock":false,"has_banner":false)"),
     kGoodProject, {"MBuildParams parsing was finished with error(s)!"}},
    {"ProjectNotJson", TypeJson::ProjectInfo, kGoodBuild, "",
     {"project_info field not found!", "MProjectInfo parsing was finished with error(s)!"}},
    {"ProjectListsAndPositionMissingOrWrong", TypeJson::ProjectInfo, kGoodBuild,
     ProjectFile(R"("available_languages":"English","banner_method":"script","orientation":"ll")"),
     {"MProjectInfo.availableLanguages = Incorrect input type!", "MProjectInfo.bannerPosition = Not found!",
      "MProjectInfo.resolutions = Not found!", "MProjectInfo parsing was finished with error(s)!"}},
    {"ProjectTextsMissingEmptyOrWrong", TypeJson::ProjectInfo, kGoodBuild,
     ProjectFile(R"("available_languages":[],"banner_position":{"x":"","y":3},"orientation":"",)"
                 R"("resolutions":[1920])"),
     {"MProjectInfo.bannerMethod = Not found!", "MProjectInfo.bannerPosition.x = Empty field!",
      "MProjectInfo.bannerPosition.y = Incorrect input type!", "MProjectInfo.orientation = Empty field!",
      "MProjectInfo.resolutions = Incorrect input type!", "MProjectInfo parsing was finished with error(s)!"}},
};

class MParseJsonConfigBrokenTest : public MParseJsonConfigTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(MParseJsonConfigBrokenTest, LogsEveryProblemQuitsAndLeavesOnlyThatHolderUnloaded) {
    const BrokenCase& c = GetParam();
    WriteFiles(c.build, c.project);
    Request(c.broken);

    EXPECT_EQ(Errors(), c.errors);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(callbacks.empty());
    const bool buildBroken = c.broken == TypeJson::BuildParams;
    EXPECT_EQ(MBuildParams::Get()._loaded, !buildBroken);
    EXPECT_EQ(MProjectInfo::Get()._loaded, buildBroken);
}

INSTANTIATE_TEST_SUITE_P(Files, MParseJsonConfigBrokenTest, testing::ValuesIn(kBrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The files as plain paths and as URLs fetched over frames.
class MParseJsonConfigGoodTest : public MParseJsonConfigTest, public testing::WithParamInterface<const char*> {};

TEST_P(MParseJsonConfigGoodTest, LoadsBothHoldersAndCallsBackOnce) {
    engine::Application::Facts().streamingAssetsPath = GetParam() + assets.path().string();
    WriteFiles(kGoodBuild, kGoodProject);
    Request(TypeJson::ProjectInfo);

    EXPECT_EQ(callbacks, std::vector<bool>{false});
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(engine::Application::quitRequested());

    const auto& build = MBuildParams::Get();
    EXPECT_TRUE(build._loaded);
    EXPECT_EQ(build.language, (std::vector<std::string>{"EN", "RU"}));
    EXPECT_EQ(build.bundle, "com.example.game");
    EXPECT_EQ(build.innerID, "game-01");
    EXPECT_EQ(build.platform, "android");
    EXPECT_EQ(build.payment, "google");
    EXPECT_FALSE(build.unlock);
    EXPECT_TRUE(build.hasBanner);

    const auto& project = MProjectInfo::Get();
    EXPECT_TRUE(project._loaded);
    EXPECT_EQ(project.availableLanguages, (std::vector<std::string>{"English", "Russian"}));
    EXPECT_EQ(project.bannerMethod, "script");
    EXPECT_EQ(project.bannerPosition.x, "center");
    EXPECT_EQ(project.bannerPosition.y, "bottom");
    EXPECT_EQ(project.orientation, "ll");
    EXPECT_EQ(project.resolutions, (std::vector<std::string>{"1920x1080", "1280x720"}));

    const auto* reader = MParseJsonConfig::S().instance.Get();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->gameObject().sceneHandle(), engine::World::kPersistentScene);
}

INSTANTIATE_TEST_SUITE_P(Paths, MParseJsonConfigGoodTest, testing::Values("", "file://"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Plain" : "Url"); });

TEST_F(MParseJsonConfigTest, LoadedHolderCallsBackAtOnceWithoutANewReader) {
    WriteFiles(kGoodBuild, kGoodProject);
    Request(TypeJson::BuildParams);
    ASSERT_EQ(callbacks.size(), 1u);

    MParseJsonConfig::ParseConfigFile(TypeJson::BuildParams, [this](bool error) { callbacks.push_back(error); });

    EXPECT_EQ(callbacks, (std::vector<bool>{false, false}));
    EXPECT_EQ(engine::FindObjectsOfType<MParseJsonConfig>().size(), 1u);
}

TEST_F(MParseJsonConfigTest, LaterInstanceStaysIdle) {
    WriteFiles(kGoodBuild, kGoodProject);
    Request(TypeJson::BuildParams);
    auto* first = MParseJsonConfig::S().instance.Get();
    WriteFiles("", "");
    log->Clear();

    auto* later = engine::GameObject::Create("Later")->AddComponent<MParseJsonConfig>();
    engine->StepFrames(3);

    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(MParseJsonConfig::S().instance.Get(), first);
    EXPECT_EQ(engine::FindObjectsOfType<MParseJsonConfig>(), (std::vector<MParseJsonConfig*>{first, later}));
}

}  // namespace
}  // namespace VQConfigsParser
