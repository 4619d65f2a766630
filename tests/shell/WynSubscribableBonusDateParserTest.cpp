/*
 * Exercises the parser that takes release dates from the offers configuration and hands them to
 * bonuses by shop item id. Answer decides what the local configuration server sends, AddParser
 * creates the parser, and either the EndInit event or a direct KvtParse call sets it going. The
 * fetched configuration and the initialized flag are shared beyond a single parser, so the order
 * of Answer, fetch and parse decides which dates arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/KVTconfigsHandler.h"
#include "sdk/ServerAddresses.h"
#include "shell/BonusTest.h"
#include "shell/WynSubscribableBonusDateParser.h"
#include "support/GameServer.h"

namespace {

using engine::PlayerPrefs;
using engine::test::GameServer;
using namespace ZevaZoz::DailyBonusManager;

class WynSubscribableBonusDateParserTest : public shell_test::BonusTest {
protected:
    void SetUp() override {
        BonusTest::SetUp();
        // Set after the base set-up, since StartEngine points the SDK at kNoServer and would undo
        // an earlier address.
        ServerAddresses::S().configServer = server.BaseUrl();
        for (const char* id : {"pass", "skin"}) {
            auto bonus = std::make_shared<SubscribableBonusItem>();
            bonus->shopData = std::make_shared<ZevaZoz::ShopData::ItemShop>();
            bonus->shopData->id = id;
            bonus->releaseDateString = "01/01/2030 00:00";
            bonuses.push_back(bonus);
        }
    }

    WynSubscribableBonusDateParser* AddParser(bool local = false) {
        return Create<WynSubscribableBonusDateParser>([&](WynSubscribableBonusDateParser& p) {
            p.local = local;
            // The null in the middle checks that an empty slot is passed over and the bonus behind
            // it still gets its date.
            p.contents = {bonuses[0], nullptr, bonuses[1]};
        });
    }

    // The contents are spliced in as raw JSON, so they must be a complete value; the three closing
    // braces end config, offers and the root.
    void Answer(const std::string& contents) {
        server.AnswerConfiguration(
            {200, R"({"offers":{"version":"2","config":{"Contents":)" + contents + "}}}"});
    }

    GameServer server;
    std::vector<std::shared_ptr<SubscribableBonusItem>> bonuses;
};

TEST_F(WynSubscribableBonusDateParserTest, ContentsSetTheListedDatesOnceAfterStartUp) {
    Answer(R"({"pass":"12/31/2020 18:00","other":"02/02/2022 02:00"})");
    AddParser();
    engine->StepFrames(2);
    EXPECT_FALSE(WynSubscribableBonusDateParser::IsInitialized()) << "waits for the start-up";
    EXPECT_TRUE(server.ConfigurationRequests().empty());

    CustomCode::CustomResourcesManager::S().EndInit.Raise();
    EXPECT_TRUE(WynSubscribableBonusDateParser::IsInitialized());
    EXPECT_EQ(bonuses[0]->ReleaseDateString(), "12/31/2020 18:00");
    EXPECT_EQ(PlayerPrefs::GetString("ReleaseDateStringpass"), "12/31/2020 18:00");
    EXPECT_EQ(bonuses[1]->ReleaseDateString(), "01/01/2030 00:00") << "no member: the date stays";

    // Once per run, whatever the number of parsers.
    Answer(R"({"pass":"03/03/2023 03:00"})");
    // A second parse would show either way: 03/03/2023 from the server or 04/04/2024 from the
    // stored configuration.
    PlayerPrefs::SetString("default_storage_configs",
                           R"({"offers":{"config":{"Contents":{"pass":"04/04/2024 04:00"}}}})");
    AddParser()->KvtParse();
    EXPECT_EQ(bonuses[0]->ReleaseDateString(), "12/31/2020 18:00");
    EXPECT_EQ(server.ConfigurationRequests().size(), 1u);
}

TEST_F(WynSubscribableBonusDateParserTest, TheMembersJsonTextIsTakenWithoutItsQuotes) {
    Answer(R"({"pass":"05/06/2021 07:08","skin":20210506})");
    AddParser()->KvtParse();
    EXPECT_EQ(bonuses[0]->ReleaseDateString(), "05/06/2021 07:08");
    // A number has no quotes to lose and is taken as it stands; the parser does not check that the
    // text is a date.
    EXPECT_EQ(bonuses[1]->ReleaseDateString(), "20210506");
}

TEST_F(WynSubscribableBonusDateParserTest, AFetchedConfigurationIsNotFetchedAgain) {
    Answer(R"({"pass":"05/06/2021 07:08"})");
    KVTconfigsHandler::KVTConfigs();
    // This answer is set after the fetch; seeing 09/09/2029 would mean the parser asked again.
    Answer(R"({"pass":"09/09/2029 09:09"})");
    AddParser()->KvtParse();
    EXPECT_EQ(server.ConfigurationRequests().size(), 1u);
    EXPECT_EQ(bonuses[0]->ReleaseDateString(), "05/06/2021 07:08");
}

TEST_F(WynSubscribableBonusDateParserTest, ALocalParserStoresThePackagedDefault) {
    AddParser(true)->KvtParse();
    EXPECT_TRUE(server.ConfigurationRequests().empty());
    EXPECT_NE(PlayerPrefs::GetString("default_storage_configs").find("release_bonus"), std::string::npos);
    EXPECT_TRUE(WynSubscribableBonusDateParser::IsInitialized());
}

TEST_F(WynSubscribableBonusDateParserTest, APackagedFileThatCannotBeReadIsLoggedAndChangesNothing) {
    testing_support::TempDir empty;
    engine::Application::Facts().streamingAssetsPath = empty.path().string();
    AddParser(true)->KvtParse();
    // The failed first attempt leaves the flag unset, so the second parser tries too and logs the
    // second exception.
    AddParser(false)->KvtParse();
    EXPECT_FALSE(WynSubscribableBonusDateParser::IsInitialized());
    int failures = 0;
    for (const auto& line : log->lines()) failures += line.type == engine::LogType::Exception;
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(bonuses[0]->ReleaseDateString(), "01/01/2030 00:00");
}

}  // namespace
