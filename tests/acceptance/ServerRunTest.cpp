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

}  // namespace
