#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "AppRun.h"
#include "support/GameServer.h"
#include "support/StandInJournal.h"
#include "support/TempDir.h"

namespace {

using acceptance::RunApp;
using acceptance::SavedString;
using engine::test::GameServer;

std::string PackagedConfiguration() {
    std::ifstream file(std::string(NB_ASSETS_DIR) + "/StreamingAssets/default_storage_config.json",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool Journalled(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// One battle with the game's servers pointed at a local server, and again with that server
// stopped: the first run stores the server's configuration, the second starts on the packaged
// one. Either way the run is played through and its analytics reach the journal.
TEST(ServerRun, OneBattleStoresTheConfigurationOfTheServerOrThePackagedOne) {
    struct Case {
        const char* name;
        bool serverUp;
        std::string storedConfiguration;
        const char* balancerVersion;  // the "offers" version reported with "init balancer"
    };
    for (const Case& c : {Case{"server up", true, GameServer::kConfiguration, "7"},
                          Case{"server stopped", false, PackagedConfiguration(), "1"}}) {
        SCOPED_TRACE(c.name);
        std::optional<GameServer> server(std::in_place);
        const std::string url = server->BaseUrl();
        if (!c.serverUp) server.reset();  // its port is closed from here on

        testing_support::TempDir data;
        const std::string dir = data.path().string();
        const std::string journal = (data.path() / "journal.jsonl").string();
        const auto r = RunApp({"--autoplay", "--fast", "--battles", "1", "--seed", "1", "--data-dir", dir,
                               "--native-journal", journal, "--server", url});
        ASSERT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("Autoplay: done after 1 results"), std::string::npos) << r.output;

        EXPECT_EQ(SavedString(dir, "default_storage_configs"), c.storedConfiguration);
        const std::string uniqueId = SavedString(dir, "uniqueID");
        EXPECT_FALSE(uniqueId.empty());

        const auto calls = testing_support::StandInJournalCalls(journal);
        EXPECT_TRUE(Journalled(calls, R"(generateStartSceneEvent [1,"menu"])"));
        EXPECT_TRUE(Journalled(calls, R"(generateStartSceneEvent [2,"Loca_1"])"));
        EXPECT_TRUE(Journalled(calls, std::string(R"(generateLogEvent ["init balancer",{"offers":")") +
                                          c.balancerVersion + "\"}]"))
            << r.output;

        if (c.serverUp) {
            // One configuration request, sent with the id the store keeps, and one date request.
            const auto requests = server->ConfigurationRequests();
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_NE(requests[0].body.find("\"uid\": \"" + uniqueId + "\""), std::string::npos)
                << requests[0].body;
            EXPECT_EQ(server->ClockRequests().size(), 1u);
        }
    }
}

// The longest line of a run's output.
std::size_t LongestLine(const std::string& output) {
    std::size_t longest = 0, start = 0;
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1)
        longest = std::max(longest, end - start);
    return std::max(longest, output.size() - start);
}

// A good configuration, then answers that must not replace it, on one data folder: an object
// without providers, nesting far past what the readers take, and 50 MB bodies. The world clock
// answers alike. Every later run keeps the good copy and its offer plan, and logs no body past
// its limit. The runs take real time, so that the world clock's answer arrives within them.
TEST(ServerRun, AnswersThatAreNoConfigurationLeaveTheGoodStoredCopy) {
    std::string good = PackagedConfiguration();
    good.replace(good.find(R"("version": "1")"), 14, R"("version": "5")");
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string big(50 * 1024 * 1024, ' ');
    struct Case {
        const char* name;
        std::string configuration, clock;
        const char* clockLine;
    };
    const Case cases[] = {
        {"good", good, GameServer::kClockReply, "[Webrequest] successful={"},
        {"empty object", "{}", GameServer::kClockReply, "[Webrequest] successful={"},
        {"nested 200,000 deep", nested(200000), nested(30000), "[Webrequest] successful=[[["},
        {"50 MB", R"({"offers":{"version":"9","config":{"pad":")" + big + R"("}}})",
         R"({"currentDateTime":"2019-05-14T10:27-04:00","pad":")" + big + "\"}",
         "error=The body is longer than 65536 bytes"},
    };
    GameServer server;
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.AnswerConfiguration({200, c.configuration});
        server.AnswerClock({200, c.clock});
        const auto r = RunApp({"--seconds", "3", "--data-dir", dir, "--server", server.BaseUrl()});
        ASSERT_EQ(r.exitCode, 0) << r.output.substr(0, 4096);
        const std::string stored = SavedString(dir, "default_storage_configs");
        EXPECT_TRUE(stored == good) << stored.substr(0, 200);
        EXPECT_NE(r.output.find("of 3 and cycle version"), std::string::npos) << r.output.substr(0, 4096);
        EXPECT_NE(r.output.find(c.clockLine), std::string::npos) << r.output.substr(0, 4096);
        EXPECT_LT(LongestLine(r.output), 100u * 1024) << "no body past its limit is logged";
    }
}

}  // namespace
