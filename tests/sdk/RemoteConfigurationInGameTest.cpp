/*
 * Boots the installed game against a local server, or an address where none answers, and checks
 * what the menu does with the remote configuration. Boot is the shared start: it ends once the
 * menu scene is active and one date has been sent, so the tests can compare the stored text, the
 * journalled calls and the server's request lists straight after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "sdk/DateTimeUTCRequestManager.h"
#include "sdk/JavaJournalTest.h"
#include "sdk/ServerAddresses.h"
#include "support/GameServer.h"

namespace {

using engine::PlayerPrefs;
using engine::test::GameServer;

// The whole game against the local servers, its analytics journalled by the Java stand-in.
class RemoteConfigurationInGameTest : public sdk_test::JavaJournalTest {
protected:
    void Boot(const std::string& server) {
        StartEngine();
        ServerAddresses::UseOneServer(server);
        scenes::InstallGame();
        engine->Boot(0);
        // Subscribed before the waiting begins, so a date sent while the menu loads is counted.
        DateTimeUTCRequestManager::S().onSendDate.Subscribe([this](DateTime) { ++dates; });
        ASSERT_TRUE(StepUntilAnswered([] { return engine::SceneManager::GetActiveScene().name == "menu"; }));
        ASSERT_TRUE(StepUntilAnswered([this] { return dates == 1; }));
    }
    // Compares whole strings, so the name, the argument order and the JSON spacing must match to
    // the character.
    int Journalled(const std::string& call) const {
        const auto calls = Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    GameServer server;
    int dates = 0;
};

TEST_F(RemoteConfigurationInGameTest, TheMenuFetchesTheConfigurationOnceAndReportsItsVersions) {
    Boot(server.BaseUrl());
    EXPECT_EQ(PlayerPrefs::GetString("default_storage_configs"), GameServer::kConfiguration);
    EXPECT_EQ(Journalled(R"(generateLogEvent ["init balancer",{"offers":"7"}])"), 1);
    EXPECT_EQ(Journalled(R"(generateSetCustomData [{"offers":"7"}])"), 1);

    // A second visit to the menu. Thirty frames give a repeated request or report time to appear,
    // yet the counts must stay at one.
    engine::SceneManager::LoadScene("menu");
    engine->StepFrames(30);
    EXPECT_EQ(server.ConfigurationRequests().size(), 1u);
    EXPECT_EQ(server.ClockRequests().size(), 1u);
    EXPECT_EQ(Journalled(R"(generateLogEvent ["init balancer",{"offers":"7"}])"), 1);
}

TEST_F(RemoteConfigurationInGameTest, WithTheServerDownThePackagedConfigurationIsReported) {
    Boot(testing_support::kNoServer);
    EXPECT_TRUE(PlayerPrefs::GetString("default_storage_configs").find(R"("version": "1")") !=
                std::string::npos);
    EXPECT_EQ(Journalled(R"(generateLogEvent ["init balancer",{"offers":"1"}])"), 1);
}

}  // namespace
