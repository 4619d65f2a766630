#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/json/Json.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "sdk/EventManager.h"
#include "sdk/KVTStaticData.h"
#include "sdk/KVTconfigsHandler.h"
#include "sdk/PackagedText.h"
#include "sdk/ServerAddresses.h"
#include "sdk/VQBuildParamsInside.h"
#include "support/EngineFixture.h"
#include "support/GameServer.h"

namespace {

using namespace std::chrono_literals;
using engine::PlayerPrefs;
using engine::test::GameServer;

constexpr const char* kStored = "default_storage_configs";

std::string PackagedDefault() {
    std::ifstream in(std::string(NB_ASSETS_DIR) + "/StreamingAssets/default_storage_config.json",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One run of the client against the local server, with a chosen build type and app version.
class KVTconfigsHandlerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NewRun();
    }

    // A new run on the same data folder, the configuration server at `server`.
    void NewRun(const std::string& version = "1.0", const std::string& buildType = "release",
                bool serverUp = true) {
        StartEngine();
        engine::Application::Facts().appVersion = version;
        VQConfigsParser::VQBuildParamsInside::Get().build_type = buildType;
        ServerAddresses::S().configServer = serverUp ? server.BaseUrl() : testing_support::kNoServer;
    }

    // The packaged files taken from `folder` (a path or a URL) instead of the real assets.
    static void PackagedFilesAt(const std::string& folder) {
        engine::Application::Facts().streamingAssetsPath = folder;
    }

    static std::string Stored() { return PlayerPrefs::GetString(kStored, "<none>"); }

    // The "init balancer" table that reached the analytics facade before it started.
    static std::string ReportedVersions() {
        const auto& held = Metrova::EventManager::S().cachedLogEvents;
        if (!held || held->size() != 1 || held->front().name != "init balancer" || !held->front().data)
            return "<not reported once>";
        return held->front().data->ToJson();
    }

    GameServer server;
};

TEST_F(KVTconfigsHandlerTest, PostsTheExactBodyWithTheOneExtraHeader) {
    std::string firstUid;
    for (const auto& [buildType, mode] :
         {std::pair{"release", "live"}, std::pair{"test", "test"}, std::pair{"screenshot", "test"}}) {
        NewRun("1.0", buildType);
        const auto before = server.ConfigurationRequests().size();
        KVTconfigsHandler::KVTConfigs();
        const auto requests = server.ConfigurationRequests();
        ASSERT_EQ(requests.size(), before + 1) << buildType;
        const auto& request = requests.back();

        const std::string uid = PlayerPrefs::GetString("uniqueID");
        EXPECT_TRUE(
            std::regex_match(uid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
            << uid;
        if (firstUid.empty()) firstUid = uid;
        EXPECT_EQ(uid, firstUid) << "the device id is made once";
        EXPECT_EQ(request.body, std::string("{\"mode\": \"") + mode + "\",\"uid\": \"" + uid +
                                    "\", \"configs\":[{\"provider\":\"offers\"}]}");
        EXPECT_EQ(request.target, "/api/v1/get-config");
        std::set<std::string> names;
        for (const auto& [name, value] : request.headers)
            if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) names.insert(name);
        EXPECT_EQ(names, (std::set<std::string>{"Accept", "Content%20Type", "Content-Length", "Host"}))
            << buildType;
        EXPECT_EQ(request.headers.find("Content%20Type")->second, "application/json");
    }
}

TEST_F(KVTconfigsHandlerTest, AGoodAnswerIsStoredVerbatimReportedAndFetchedOncePerRun) {
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(Stored(), GameServer::kConfiguration);
    EXPECT_EQ(KVTconfigsHandler::S().default_storage_configs_load, GameServer::kConfiguration);
    EXPECT_EQ(KVTconfigsHandler::S().balancer_config, "");
    EXPECT_EQ(KVTStaticData::S().error_auth, "");
    EXPECT_EQ(ReportedVersions(), R"({"offers":"7"})");
    ASSERT_TRUE(Metrova::EventManager::S().custoData);
    EXPECT_EQ(Metrova::EventManager::S().custoData->ToJson(), R"({"offers":"7"})");
    EXPECT_EQ(KVTconfigsHandler::GetParamToInt("offers", "count"), 3);

    // A second call sends nothing and changes nothing.
    server.AnswerConfiguration({200, R"({"offers":{"version":"8","config":{}}})"});
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(server.ConfigurationRequests().size(), 1u);
    EXPECT_EQ(Stored(), GameServer::kConfiguration);
    EXPECT_EQ(Metrova::EventManager::S().cachedLogEvents->size(), 1u);

    // The next run's answer replaces it.
    NewRun();
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(Stored(), R"({"offers":{"version":"8","config":{}}})");
}

TEST_F(KVTconfigsHandlerTest, VersionsPairProvidersWithMembersInTextOrder) {
    testing_support::TempDir packaged;
    packaged.Write("app_config.json", R"({"wyn":{"options":[{"provider":"offers"},{"provider":"ads"}],)"
                                      R"("main_wyn_domain":"http://unused","reserve_wyn_domain":"r"}})");
    PackagedFilesAt(packaged.path().string());
    server.AnswerConfiguration(
        {200, R"({"ads":{"version":"2","config":{}},"offers":{"version":5,"config":{}}})"});
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(ReportedVersions(), R"({"offers":"2","ads":"5"})");
    EXPECT_TRUE(server.ConfigurationRequests().back().body.ends_with(
        R"("configs":[{"provider":"offers"},{"provider":"ads"}]})"));
}

TEST_F(KVTconfigsHandlerTest, TheBodyIsSentAsAscii) {
    testing_support::TempDir packaged;
    packaged.Write(
        "app_config.json",
        "{\"wyn\":{\"options\":[{\"provider\":\"\xD0\xBE\xD1\x84\xD1\x84\xD0\xB5\xD1\x80\xE2\x82\xAC\"}],"
        "\"main_wyn_domain\":\"d\",\"reserve_wyn_domain\":\"r\"}}");
    PackagedFilesAt(packaged.path().string());
    KVTconfigsHandler::GetConfigs();
    EXPECT_TRUE(
        server.ConfigurationRequests().back().body.ends_with(R"("configs":[{"provider":"??????"}]})"));
}

// A configuration of one "offers" member, `length` bytes long.
std::string PaddedConfiguration(std::size_t length) {
    const std::string head = R"({"offers":{"version":"9","config":{"pad":")", tail = R"("}}})";
    return head + std::string(length - head.size() - tail.size(), ' ') + tail;
}

// A configuration whose "config" nests `depth` arrays deep.
std::string NestedConfiguration(std::size_t depth) {
    return R"({"offers":{"version":"9","config":{"a":)" + std::string(depth, '[') + std::string(depth, ']') +
           "}}}";
}

TEST_F(KVTconfigsHandlerTest, AnswersOfTheStoredFormAreStored) {
    for (const std::string& answer :
         {PaddedConfiguration(KVTconfigsHandler::MAX_ANSWER_BYTES),
          std::string(R"({"offers":{"version":4,"config":{}},"later":{"version":"1","config":{"x":[]}}})"),
          NestedConfiguration(engine::Json::MaxDepth - 3)}) {
        SCOPED_TRACE(answer.substr(0, 60));
        NewRun();
        server.AnswerConfiguration({200, answer});
        KVTconfigsHandler::KVTConfigs();
        EXPECT_EQ(Stored(), answer);
    }
}

struct FailureCase {
    const char* name;
    GameServer::Answer answer;
    bool serverUp = true;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FailedFetchTest : public KVTconfigsHandlerTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed fetch keeps the stored copy and, with nothing stored, stores the packaged default.
TEST_P(FailedFetchTest, FallsBackToTheStoredThenThePackagedCopy) {
    KVTStaticData::S().url_timeOut = 0.5;
    server.AnswerConfiguration(GetParam().answer);
    if (!GetParam().serverUp) ServerAddresses::S().configServer = testing_support::kNoServer;
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(KVTconfigsHandler::S().default_storage_configs_load, "error");
    EXPECT_EQ(KVTconfigsHandler::S().balancer_config, "error");
    EXPECT_EQ(Stored(), PackagedDefault());
    EXPECT_EQ(ReportedVersions(), R"({"offers":"1"})");
    EXPECT_EQ(KVTconfigsHandler::S().jsonNode["offers"]["version"].Value(), "1");

    const std::string good = R"({"offers":{"version":"3","config":{"a":1}}})";
    NewRun();
    KVTStaticData::S().url_timeOut = 0.5;
    server.AnswerConfiguration({200, good});
    KVTconfigsHandler::KVTConfigs();
    ASSERT_EQ(Stored(), good);

    NewRun();
    KVTStaticData::S().url_timeOut = 0.5;
    server.AnswerConfiguration(GetParam().answer);
    if (!GetParam().serverUp) ServerAddresses::S().configServer = testing_support::kNoServer;
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(Stored(), good);
    EXPECT_EQ(KVTconfigsHandler::GetParamToInt("offers", "a"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , FailedFetchTest,
    ::testing::Values(
        FailureCase{"ServerError", {500, R"({"offers":{"version":"9","config":{}}})"}},
        FailureCase{"NotFound", {404, "missing"}}, FailureCase{"Garbage", {200, "<html>busy</html>"}},
        FailureCase{"NotAConfiguration", {200, R"({"offers":"7"})"}},
        FailureCase{"ArrayAnswer", {200, R"([{"version":"1","config":{}}])"}},
        FailureCase{"EmptyObject", {200, "{}"}},
        FailureCase{"NoProviderAskedFor", {200, R"({"ads":{"version":"1","config":{}}})"}},
        FailureCase{"VersionNotTextOrNumber", {200, R"({"offers":{"version":null,"config":{}}})"}},
        FailureCase{"AMemberNotInTheStoredForm",
                    {200, R"({"offers":{"version":"1","config":{}},"ads":{"config":{}}})"}},
        FailureCase{"NestedTooDeep", {200, NestedConfiguration(200000)}},
        FailureCase{"TooLong", {200, PaddedConfiguration(KVTconfigsHandler::MAX_ANSWER_BYTES + 1)}},
        FailureCase{"ClosedConnection", {200, "{}", 0ms, true}},
        FailureCase{"TooLate", {200, R"({"offers":{"version":"9","config":{}}})", 1500ms}},
        FailureCase{"ServerDown", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KVTconfigsHandlerTest, AnAnswerPastTheLimitIsAbandonedWithItsLine) {
    KVTStaticData::S().url_timeOut = 0.3;
    server.AnswerConfiguration({200, GameServer::kConfiguration, 1500ms});
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(KVTconfigsHandler::GetConfigs(), "error");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1200ms);
    EXPECT_TRUE(log->Contains(engine::LogType::Log, "timeOut превышен"));
}

TEST_F(KVTconfigsHandlerTest, AnAnswerWithinTheLimitIsUsed) {
    KVTStaticData::S().url_timeOut = 2;
    server.AnswerConfiguration({200, GameServer::kConfiguration, 300ms});
    EXPECT_EQ(KVTconfigsHandler::GetConfigs(), GameServer::kConfiguration);
    EXPECT_FALSE(log->Contains("timeOut превышен"));
}

TEST_F(KVTconfigsHandlerTest, AnErrorStatusKeepsItsBodyAndError) {
    server.AnswerConfiguration({500, "overloaded"});
    EXPECT_EQ(KVTconfigsHandler::GetConfigs(), "error");
    EXPECT_EQ(KVTconfigsHandler::S().postRequestResult, "overloaded");
    EXPECT_EQ(KVTStaticData::S().error_auth, "HTTP error 500");
    EXPECT_EQ(KVTStaticData::S().error_code_auth, "HTTP error 500");
}

TEST_F(KVTconfigsHandlerTest, ANewAppVersionNeverUsesTheOlderStoredCopy) {
    KVTconfigsHandler::KVTConfigs();
    ASSERT_EQ(Stored(), GameServer::kConfiguration);

    NewRun("1.0", "release", false);
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(Stored(), GameServer::kConfiguration) << "the same version keeps its copy";
    EXPECT_EQ(KVTStaticData::S().update_version, "false");

    NewRun("1.1", "release", false);
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(Stored(), PackagedDefault());
    EXPECT_EQ(PlayerPrefs::GetString("vers_app"), "1.1");
    EXPECT_EQ(KVTStaticData::S().update_version, "true");
}

TEST_F(KVTconfigsHandlerTest, EachReadOfTheAppConfigListsItsProvidersOnce) {
    KVTconfigsHandler::GetConfigs();
    KVTconfigsHandler::GetConfigs();
    EXPECT_EQ(KVTStaticData::S().listProvider, std::vector<std::string>{"offers"});
    EXPECT_EQ(KVTStaticData::S().options_wyn, R"([{"provider":"offers"}])");
    EXPECT_EQ(KVTStaticData::S().main_wyn_domain, "https://wyn.velto.example");
    EXPECT_EQ(KVTStaticData::S().reserve_wyn_domain, "https://wyn-reserve.velto.example");
}

TEST_F(KVTconfigsHandlerTest, MissingDomainsAreLoggedAndTheFetchFallsBack) {
    testing_support::TempDir packaged;
    packaged.Write("app_config.json", R"({"wyn":{"options":[{"provider":"offers"}]}})");
    packaged.Write("default_storage_config.json", R"({"offers":{"version":"4","config":{}}})");
    PackagedFilesAt(packaged.path().string());
    ServerAddresses::S().configServer.clear();
    KVTconfigsHandler::KVTConfigs();
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "reserve_wyn_domain не найден"));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "main_wyn_domain не найден"));
    EXPECT_EQ(KVTStaticData::S().main_wyn_domain, "error");
    EXPECT_EQ(Stored(), R"({"offers":{"version":"4","config":{}}})");
}

TEST_F(KVTconfigsHandlerTest, AMissingPackagedFileFailsTheCallAndALaterCallTriesAgain) {
    testing_support::TempDir packaged;
    PackagedFilesAt(packaged.path().string());
    EXPECT_THROW(KVTconfigsHandler::KVTConfigs(), std::runtime_error);
    EXPECT_FALSE(PlayerPrefs::HasKey(kStored));
    EXPECT_FALSE(KVTStaticData::S().one_call);

    // The answer fails and the packaged default is missing too.
    packaged.Write("app_config.json",
                   R"({"wyn":{"options":[{"provider":"offers"}],"main_wyn_domain":"http://127.0.0.1:1",)"
                   R"("reserve_wyn_domain":"r"}})");
    ServerAddresses::S().configServer.clear();
    EXPECT_THROW(KVTconfigsHandler::KVTConfigs(), std::runtime_error);
    EXPECT_FALSE(PlayerPrefs::HasKey(kStored));

    ServerAddresses::S().configServer = server.BaseUrl();
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(Stored(), GameServer::kConfiguration);
    EXPECT_TRUE(KVTStaticData::S().one_call);
}

// Packaged files inside an archive come through the web loader, which waits a limited time.
TEST_F(KVTconfigsHandlerTest, PackagedFilesThroughTheWebLoaderAreReadWithinTheirLimit) {
    engine::test::TestHttpServer files;
    std::atomic<int> stallMs = 0;
    files.Routes().Get(R"(/packaged/(.+))", [&](const httplib::Request& req, httplib::Response& res) {
        files.Sleep(std::chrono::milliseconds(stallMs.load()));
        std::ifstream in(std::string(NB_ASSETS_DIR) + "/StreamingAssets/" + std::string(req.matches[1]));
        res.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "application/json");
    });
    files.Start();
    PackagedFilesAt(files.Url("/packaged"));
    VQConfigsParser::PackagedText::BlockingReadLimitSeconds() = 0.3;
    ServerAddresses::S().configServer = testing_support::kNoServer;

    stallMs = 2000;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(KVTconfigsHandler::KVTConfigs(), std::runtime_error);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
    EXPECT_FALSE(PlayerPrefs::HasKey(kStored));

    stallMs = 0;
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(Stored(), PackagedDefault());
}

TEST_F(KVTconfigsHandlerTest, GettersReadProviderConfigParamOrLogTheMissingOne) {
    server.AnswerConfiguration(
        {200,
         R"({"offers":{"version":"1","config":{"n":12,"f":2.5,"b":true,"o":{"k":"v"},"a":[1,2],"s":"text"}}})"});
    KVTconfigsHandler::KVTConfigs();
    EXPECT_EQ(KVTconfigsHandler::GetParamToString("offers", "s"), R"("text")");
    EXPECT_EQ(KVTconfigsHandler::GetParamToString("offers", "o"), R"({"k":"v"})");
    EXPECT_EQ(KVTconfigsHandler::GetParamToInt("offers", "n"), 12);
    EXPECT_EQ(KVTconfigsHandler::GetParamFloat("offers", "f"), 2.5f);
    EXPECT_TRUE(KVTconfigsHandler::GetParamBool("offers", "b"));
    EXPECT_EQ(KVTconfigsHandler::GetParamObject("offers", "o")["k"].Value(), "v");
    EXPECT_EQ(KVTconfigsHandler::GetParamJSONArray("offers", "a").Count(), 2u);
    EXPECT_TRUE(log->lines().empty());

    EXPECT_EQ(KVTconfigsHandler::GetParamToString("offers", "x"), "null");
    EXPECT_TRUE(log->lines().empty()) << "the text getter logs nothing";
    EXPECT_EQ(KVTconfigsHandler::GetParamToInt("offers", "x"), 0);
    EXPECT_EQ(KVTconfigsHandler::GetParamFloat("ads", "f"), 0.0f);
    EXPECT_FALSE(KVTconfigsHandler::GetParamBool("offers", "x"));
    EXPECT_EQ(KVTconfigsHandler::GetParamObject("offers", "x").ToString(), R"("")");
    EXPECT_EQ(KVTconfigsHandler::GetParamJSONArray("offers", "x").ToString(), "[]");
    EXPECT_EQ(log->Count("Не Найден \"x\" параметр"), 4);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Не Найден \"f\" параметр"));

    // The whole-number getter reads the latest stored text.
    PlayerPrefs::SetString(kStored, R"({"offers":{"version":"1","config":{"n":40}}})");
    EXPECT_EQ(KVTconfigsHandler::GetParamToInt("offers", "n"), 40);
    EXPECT_EQ(KVTconfigsHandler::GetParamFloat("offers", "n"), 12.0f);
}

}  // namespace
