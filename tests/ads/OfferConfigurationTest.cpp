/*
 * Checks how a JSON offer configuration, passed in directly, stored in PlayerPrefs or read from
 * the packaged file, becomes item intervals, mark switches, launch plans, button texts and cross
 * corners. WynInfoManager resolves ids against the fixture's items and sends cycle and start plans
 * through the InterstitialEventManager hub, where the fixture records them as plain ids. Button
 * texts and crosses skip that path and read the stored configuration themselves. Tests that cover
 * several launches call StartRun again, and the session counter carries over through PlayerPrefs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/CrossParser.h"
#include "ads/InterstitialEventManager.h"
#include "ads/InterstitialManager.h"
#include "ads/LocalInterstitialCyclesManager.h"
#include "ads/OfferButtonText.h"
#include "ads/OfferButtonTextParser.h"
#include "ads/WynInfoManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using namespace ZevaZoz::InterstitialManager;
using engine::GameObject;
using engine::JsonNode;
using engine::PlayerPrefs;
using engine::SystemLanguage;

// The window gets an id of its own, such as "AWindow", so a window id recorded in place of an item
// id fails the comparison.
std::shared_ptr<InterstitialData> MakeItem(const std::string& id) {
    auto item = std::make_shared<InterstitialData>();
    item->id = id;
    item->interstitialWindow = std::make_shared<InterstitialWindow>();
    item->interstitialWindow->id = id + "Window";
    return item;
}

std::vector<std::string> Ids(const std::vector<std::shared_ptr<InterstitialData>>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item ? item->Id() : "none");
    return ids;
}

// The offer configuration read into window items "A", "B", "7" and a mark table, with what the
// hub hands the scheduler recorded.
class OfferConfigurationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartRun();
    }
    // May be called again to begin another launch. Items are made anew, so intervals set in an
    // earlier run are gone, but the two recorded plans keep their old values until a new plan
    // arrives.
    void StartRun() {
        StartEngine();
        items = {MakeItem("A"), MakeItem("B"), MakeItem("7")};
        auto& hub = InterstitialEventManager::S();
        hub.onChangeInterstitialCyclesData.Subscribe([this](const std::vector<InterstitialCyclesData>& plan) {
            cyclePlan.clear();
            for (const auto& version : plan) cyclePlan.push_back(Ids(version.interstitialData));
        });
        hub.onChangeStartInterstitialData.Subscribe([this](const std::vector<StartInterstitialData>& plan) {
            startPlan.clear();
            for (const auto& version : plan)
                startPlan.push_back(version.interstitialData ? version.interstitialData->Id() : "none");
        });
    }
    // The list holds shared pointers, so intervals the manager writes show through the fixture's
    // items. A test that replaces items must do so before this call.
    WynInfoManager* MakeInfoManager() {
        auto* info = GameObject::Create("WynInfoManager")->AddComponent<WynInfoManager>();
        info->interstitialData = items;
        info->markData = std::make_shared<MarkData>();
        info->markData->InterstitialKeys = {{"menu", false}, {"result", true}, {"other", true}};
        return info;
    }
    static void Store(const std::string& config) {
        PlayerPrefs::SetString("default_storage_configs",
                               R"({"offers":{"version":"5","config":)" + config + "}}");
    }

    std::vector<std::shared_ptr<InterstitialData>> items;
    std::vector<std::vector<std::string>> cyclePlan;
    std::vector<std::string> startPlan;
};

TEST_F(OfferConfigurationTest, TheConfigurationFillsTheAssetsAndThePlans) {
    WynInfoManager* info = MakeInfoManager();
    // "Z" and "unknown" match nothing and are ignored, "nobody" is an id without an item, and the
    // number 7 must find the item whose id is the string "7".
    info->InitOffers(JsonNode::Parse(R"({"version":"5","config":{
        "Interstitial":{"A":{"interval":15},"B":{"button_text":{"EN":"x"}},"Z":{"interval":1}},
        "InterstitialKeys":{"menu":true,"result":false,"unknown":true},
        "Cycles":[["A","nobody",7],["nobody"],["B","A"]],
        "StartInterstitial":["B","nobody"],
        "InterstitialOnSessions":[{"Cycles":2,"StartInterstitial":1},{"Cycles":0},{"Cycles":9},
                                  {"Cycles":2,"StartInterstitial":0}]}})"));
    EXPECT_EQ(WynInfoManager::S().OffersVersion, "5");
    EXPECT_EQ(items[0]->interval, 15);
    EXPECT_EQ(items[1]->interval, 60) << "no interval keeps the asset's";
    EXPECT_TRUE(info->markData->InterstitialKeys[0].isShowing);
    EXPECT_FALSE(info->markData->InterstitialKeys[1].isShowing);
    EXPECT_TRUE(info->markData->InterstitialKeys[2].isShowing)
        << "a key the configuration omits keeps its value";
    ASSERT_EQ(info->interstitialCyclesData.size(), 3u);
    // An unresolved id drops out of its cycle, but a cycle left empty stays, because removing it
    // would shift the indexes that InterstitialOnSessions refers to.
    EXPECT_EQ(Ids(info->interstitialCyclesData[0].interstitialData), (std::vector<std::string>{"A", "7"}));
    EXPECT_TRUE(info->interstitialCyclesData[1].interstitialData.empty());
    // An entry that lacks a field adds nothing to that field's list: four entries give four cycle
    // indexes but two start indexes, so the lists do not line up. The 9 is still kept at this
    // stage.
    EXPECT_EQ(info->NumberOfCycle, (std::vector<int>{2, 0, 9, 2}));
    EXPECT_EQ(info->NumberOfStartInterstitial, (std::vector<int>{1, 0}));

    info->SendInterstitial();
    // Cycle indexes 2, 0, 9, 2 give B-A, A-7, nothing and B-A: the out-of-range 9 is left out.
    // Start indexes 1, 0 give the unresolved "nobody" and then B, so an unresolved start item
    // keeps its place as a null.
    EXPECT_EQ(cyclePlan, (std::vector<std::vector<std::string>>{{"B", "A"}, {"A", "7"}, {"B", "A"}}));
    EXPECT_EQ(startPlan, (std::vector<std::string>{"none", "B"}));
}

TEST_F(OfferConfigurationTest, WithoutAnOffersConfigurationTheSchedulerGetsEmptyPlans) {
    for (const char* stored : {"", R"({"other":{}})", R"({"offers":{"version":"1"}})", "not json"}) {
        SCOPED_TRACE(stored);
        StartRun();
        // Stale entries prove that empty plans really are sent; if KvtParse raised nothing, both
        // records would still hold them.
        cyclePlan = {{"stale"}};
        startPlan = {"stale"};
        PlayerPrefs::SetString("vers_app", engine::Application::version());
        PlayerPrefs::SetString("default_storage_configs", stored);
        MakeInfoManager()->KvtParse();
        EXPECT_TRUE(WynInfoManager::S().IsInitialized);
        EXPECT_TRUE(cyclePlan.empty());
        EXPECT_TRUE(startPlan.empty());
        EXPECT_EQ(items[0]->interval, 60);
    }
}

// Successive launches walk the plan's entries in turn, each launch on the same data folder.
TEST_F(OfferConfigurationTest, EachLaunchFollowsThePlanEntryOfItsSession) {
    // The second entry names no start item and the third no cycle, so each plan has two entries:
    // starts 7, A and cycles B, A. Sessions 1 to 4 take entries 0, 1, 0, 1, which gives the table
    // below.
    const std::string config = R"({"Cycles":[["A"],["B"]],"StartInterstitial":["A","B","7"],
        "InterstitialOnSessions":[{"Cycles":1,"StartInterstitial":2},{"Cycles":0},{"StartInterstitial":0}]})";
    struct Launch {
        std::string start, cycle;
    };
    const Launch launches[] = {{"7", "B"}, {"A", "A"}, {"7", "B"}, {"A", "A"}};
    for (const Launch& launch : launches) {
        StartRun();
        auto* manager = GameObject::Create("InterstitialManager")->AddComponent<InterstitialManager>();
        engine->StepFrames(1);
        WynInfoManager* info = MakeInfoManager();
        info->InitOffers(JsonNode::Parse(R"({"config":)" + config + "}"));
        info->SendInterstitial();
        SCOPED_TRACE(InterstitialManager::Session());
        ASSERT_TRUE(manager->StartInterstitial());
        EXPECT_EQ(manager->StartInterstitial()->Id(), launch.start);
        EXPECT_EQ(Ids(manager->InterstitialCycle()), std::vector<std::string>{launch.cycle});
        // The launch counter lives in PlayerPrefs; saving it lets the next StartRun count on from
        // this session.
        PlayerPrefs::Save();
    }
}

TEST_F(OfferConfigurationTest, ThePackagedPlanStartsEachOfThreeLaunchesWithItsOwnWindow) {
    const char* starts[] = {"offer_starter_pack", "offer_no_ads", "offer_coins", "offer_starter_pack"};
    for (const char* expected : starts) {
        StartRun();
        // These ids match the packaged configuration and must be in place before MakeInfoManager
        // copies the list; A, B and 7 would resolve to nulls.
        items = {MakeItem("offer_starter_pack"), MakeItem("offer_no_ads"), MakeItem("offer_coins"),
                 MakeItem("ad_window")};
        auto* manager = GameObject::Create("InterstitialManager")->AddComponent<InterstitialManager>();
        engine->StepFrames(1);
        WynInfoManager* info = MakeInfoManager();
        info->markData = MarkData::Shared();
        info->KvtParse();  // no server: the packaged default is stored and read
        ASSERT_TRUE(manager->StartInterstitial());
        EXPECT_EQ(manager->StartInterstitial()->Id(), expected);
        // MakeItem leaves the interval at 60, so 45 can only come from the packaged configuration.
        EXPECT_EQ(items[3]->interval, 45);
        EXPECT_EQ(WynInfoManager::S().OffersVersion, "1");
        PlayerPrefs::Save();
    }
}

TEST_F(OfferConfigurationTest, TheParseRunsOncePerRunAndAMissingPackagedFileLeavesItUndone) {
    testing_support::TempDir empty;
    // With no packaged file in this folder the parse leaves IsInitialized false, and the same
    // manager can parse later once the path is right.
    engine::Application::Facts().streamingAssetsPath = empty.path().string();
    WynInfoManager* first = MakeInfoManager();
    first->local = true;
    first->KvtParse();
    EXPECT_FALSE(WynInfoManager::S().IsInitialized);
    EXPECT_TRUE(startPlan.empty());

    engine::Application::Facts().streamingAssetsPath = std::string(NB_ASSETS_DIR) + "/StreamingAssets";
    first->KvtParse();
    EXPECT_TRUE(WynInfoManager::S().IsInitialized);
    EXPECT_EQ(startPlan, (std::vector<std::string>{"none", "none", "none"}))
        << "the packaged ids name none of these";

    startPlan.clear();
    // If the second parse ran, this plan would be recorded as "A"; the cleared record staying
    // empty shows that nothing was sent.
    Store(R"({"StartInterstitial":["A"],"InterstitialOnSessions":[{"StartInterstitial":0}]})");
    MakeInfoManager()->KvtParse();  // a second manager, later in the run
    EXPECT_TRUE(startPlan.empty());
}

TEST_F(OfferConfigurationTest, ALocalManagerHandsItsOwnListsOver) {
    auto* local = GameObject::Create("Local")->AddComponent<LocalInterstitialCyclesManager>();
    // The lists are filled before the frame in which the component sends them. They go out as they
    // stand: the number 3 does not displace the single start entry, and the empty cycle is not
    // dropped.
    local->startInterstitialData = {{3, items[2]}};
    local->interstitialCyclesData = {{0, {items[1], items[0]}}, {1, {}}};
    engine->StepFrames(1);
    EXPECT_EQ(startPlan, std::vector<std::string>{"7"});
    EXPECT_EQ(cyclePlan, (std::vector<std::vector<std::string>>{{"B", "A"}, {}}));
}

TEST_F(OfferConfigurationTest, TheButtonTextFollowsTheDeviceLanguageThenEnglish) {
    struct Case {
        const char* buttonText;
        SystemLanguage language;
        std::string expected;
    };
    // Both Chinese settings read the one ZH entry. Polish is not served from PL: it falls to
    // English, and with only RU and PL present the text is empty. The number 7 is turned into its
    // text form.
    const Case cases[] = {
        {R"({"ZH":"中文","EN":"English"})", SystemLanguage::ChineseTraditional, "中文"},
        {R"({"ZH":"中文","EN":"English"})", SystemLanguage::ChineseSimplified, "中文"},
        {R"({"ZH":"中文","EN":"English"})", SystemLanguage::Polish, "English"},
        {R"({"ZH":"中文","EN":"English"})", SystemLanguage::Russian, "English"},
        {R"({"RU":"Русский","PL":"Polski"})", SystemLanguage::Polish, ""},
        {R"({"KO":"한국어"})", SystemLanguage::Korean, "한국어"},
        {R"({"JA":7})", SystemLanguage::Japanese, "7"},
        {nullptr, SystemLanguage::English, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttonText ? c.buttonText : "none");
        Store(c.buttonText ? std::string(R"({"Interstitial":{"A":{"button_text":)") + c.buttonText + "}}}"
                           : R"({"Interstitial":{"A":{}}})");
        EXPECT_EQ(OfferButtonTextParser::CurrentButtonText(*items[0], c.language), c.expected);
        engine::Application::Facts().systemLanguage = c.language;
        auto* label = GameObject::Create("Label");
        // The label stays inactive until its item is assigned, because OfferButtonText fills the
        // text on activation. Starting from "stale" shows that an empty result is written as well.
        label->SetActive(false);
        label->AddComponent<engine::Text>()->text = "stale";
        label->AddComponent<OfferButtonText>()->interstitialData = items[0];
        label->SetActive(true);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, c.expected);
    }
}

TEST_F(OfferConfigurationTest, OnlyTheConfiguredCornersCrossStays) {
    struct Case {
        const char* crossPosition;  // JSON, or null for none
        const char* kept;
    };
    const Case cases[] = {
        {R"("bottomright")", "BottomRight"},
        {R"("TopRight")", "TopRight"},
        {R"("  BOTTOMLEFT ")", "BottomLeft"},
        {R"("Middle")", "TopLeft"},
        {nullptr, "TopLeft"},
        {"3", "TopLeft"},
    };
    const std::pair<const char*, CrossPosition> corners[] = {{"TopLeft", CrossPosition::TopLeft},
                                                             {"TopRight", CrossPosition::TopRight},
                                                             {"BottomLeft", CrossPosition::BottomLeft},
                                                             {"BottomRight", CrossPosition::BottomRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crossPosition ? c.crossPosition : "none");
        Store(c.crossPosition
                  ? std::string(R"({"Interstitial":{"A":{"cross_position":)") + c.crossPosition + "}}}"
                  : "{}");
        auto* window = GameObject::Create("Window");
        // Each cross needs its offer name and corner before it wakes: activating the window is
        // when it compares its corner with the stored one.
        window->SetActive(false);
        for (const auto& [name, corner] : corners) {
            auto* cross = GameObject::Create(name, &window->transform())->AddComponent<CrossParser>();
            cross->offerName = "A";
            cross->crossPosition = corner;
        }
        window->SetActive(true);
        // Joining the names catches wrong counts too: two surviving crosses would read
        // "TopLeftTopRight", and none would leave the text empty.
        std::string kept;
        for (engine::Transform* child : window->transform().children())
            if (child->gameObject().activeSelf()) kept += child->gameObject().name();
        EXPECT_EQ(kept, c.kept);
        engine::Destroy(window);
    }
}

}  // namespace
