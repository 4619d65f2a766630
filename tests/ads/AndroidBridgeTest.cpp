#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FacadeTest.h"
#include "ads/Ad.h"
#include "ads/AndroidBridge.h"
#include "ads/Sharing.h"
#include "platform/json/Json.h"
#include "support/TempDir.h"
#include "support/TestJavaVm.h"

namespace ads_test {
namespace {

using engine::JsonValue;
using engine::LogType;
using testing_support::TestJavaVm;
using VQEvents::AndroidBridge;

// What reached the Java stand-in: one {"class", "method", "args"} object a line of its journal.
class AndroidBridgeTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        TestJavaVm::Require();
        TestJavaVm::ResetStandIn();
        TestJavaVm::SetProperty(kJournal, JournalPath());
    }
    // The property lives in the virtual machine and outlasts the fixture, so it is reset before
    // the journal's folder is deleted with the fixture.
    void TearDown() override {
        TestJavaVm::SetProperty(kJournal, "");
        FacadeTest::TearDown();
    }
    std::string JournalPath() const { return (journalDir.path() / "journal.jsonl").string(); }
    // Reads the file afresh each time, so a result does not grow with later calls. A journal not
    // yet written gives an empty list. A line that is not JSON fails the test, but the lines after
    // it are still read.
    std::vector<JsonValue> Journal() const {
        std::vector<JsonValue> calls;
        std::ifstream in(JournalPath());
        for (std::string line; std::getline(in, line);) {
            auto call = engine::Json::Deserialize(line);
            EXPECT_TRUE(call) << line;
            if (call) calls.push_back(*call);
        }
        return calls;
    }
    // Keeps the journal's order, so element 0 is the earliest call of that method since SetUp.
    // Each entry must have a "method" key, because the result of Find is used without a check.
    std::vector<JsonValue> Calls(const std::string& method) const {
        std::vector<JsonValue> found;
        for (const auto& call : Journal())
            if (call.Find("method")->AsString() == method) found.push_back(call);
        return found;
    }
    // Counts since the log was last cleared, so the numbers expected within one test add up from
    // call to call.
    int Exceptions() const {
        int n = 0;
        for (const auto& line : log->lines()) n += line.type == LogType::Exception;
        return n;
    }
    void StartAndroidRun(bool debugMode = true) {
        StartRun(std::make_unique<AndroidBridge>(), [debugMode](Facade& f) { f.DebugMode = debugMode; });
    }

    static constexpr const char* kJournal = "navalbattle.journal";
    testing_support::TempDir journalDir;
};

// Wraps the expected arguments as a JSON list, so that one comparison covers their number, order
// and types.
JsonValue Args(std::vector<JsonValue> items) { return JsonValue(JsonValue::List(std::move(items))); }

TEST_F(AndroidBridgeTest, TheFacadesStartRegistersItsSevenListenersInOrder) {
    StartAndroidRun();
    const auto journal = Journal();
    // The start may call more methods after the listeners, so the size is a lower bound and the
    // first seven entries are compared by position.
    ASSERT_GE(journal.size(), 7u);
    const char* types[] = {"banner",  "interstitial", "video", "rewardedVideo",
                           "sharing", "internet",     "policy"};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(types[i]);
        EXPECT_EQ(*journal[i].Find("class"), JsonValue("com.velto.events.Event"));
        EXPECT_EQ(*journal[i].Find("method"), JsonValue("addAdListener"));
        EXPECT_EQ(*journal[i].Find("args"), Args({"VQEvents", types[i]}));
    }
    EXPECT_EQ(log->Count("VQEvents: TRYING TO ADD LISTENER"), 7);
    EXPECT_TRUE(
        log->Contains("VQEvents: Call Android. AddAdListener. holonName: VQEvents; bannerType: policy"));
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(AndroidBridgeTest, QueriesAndCommandsReachTheirJavaMethods) {
    StartAndroidRun();
    EXPECT_TRUE(Ad::Interstitial::IsCommercialReady());
    EXPECT_EQ(Calls("isCommercialInterstitialReady").size(), 1u);
    EXPECT_TRUE(log->Contains("VQEvents: Call Android. IS_COMMERCIAL_READY: True"));

    EXPECT_TRUE(Ad::Interstitial::setInterstitialDelay(45));
    ASSERT_EQ(Calls("setInterstitialDelay").size(), 1u);
    EXPECT_EQ(*Calls("setInterstitialDelay")[0].Find("args"), Args({45}));
    EXPECT_TRUE(log->Contains("VQEvents: Call Android. setInterstitialDelay: True"));
    // The delay comes back from the Java side, so reading 45 shows that the value was kept there
    // and not merely logged.
    EXPECT_EQ(Ad::Interstitial::getCurrentInterstitialDelay(), 45);
    EXPECT_TRUE(log->Contains("VQEvents: Call Android. getCurrentInterstitialDelay: 45"));

    Ad::Banner::SetBannerVisible(false);
    EXPECT_EQ(*Calls("setBannerVisible")[0].Find("args"), Args({false}));
    Ad::Banner::EnableAd();
    EXPECT_EQ(*Calls("enableAd")[0].Find("args"), Args({"VQEvents", "AdEnabledMessageHandler"}));
    Ad::EnableCross(false);
    // The false given to EnableCross does not travel to Java. The method receives just the
    // receiver and the name of the message to send on a tap.
    EXPECT_EQ(*Calls("enableCross")[0].Find("args"), Args({"VQEvents", "onCrossClicked"}));
    EXPECT_EQ(Ad::Banner::GetBannerHeight(), 50);
    EXPECT_EQ(Exceptions(), 0);
}

TEST_F(AndroidBridgeTest, ShareSendsAHashMapOfItsPairsOnceTheClassIsKnown) {
    StartEngine();
    // This bridge is used without the facade's start, so no listener call has looked up the Java
    // class for it.
    AndroidBridge fresh;
    fresh.SetDebugMode(true);
    fresh.Share("vk", {{"title", "Hi"}});
    EXPECT_TRUE(Calls("share").empty());  // no class handle yet: only the debug line
    EXPECT_TRUE(log->Contains("VQEvents: Call Android. Share"));

    StartAndroidRun();
    const auto completed = Count(Sharing::Completed());
    Sharing::Share("vk",
                   {{"title", "Hi"}, {"url", "https://example.com/ship?a=1&b=2"}, {"text", "Морской бой"}});
    const auto shares = Calls("share");
    ASSERT_EQ(shares.size(), 1u);
    // The pairs are compared as a dictionary because a Java HashMap promises no order. The address
    // with & and = and the Cyrillic text must arrive unchanged.
    const JsonValue pairs(JsonValue::Dictionary{
        {"text", "Морской бой"}, {"title", "Hi"}, {"url", "https://example.com/ship?a=1&b=2"}});
    EXPECT_EQ(*shares[0].Find("args"), Args({"vk", pairs}));
    // The answer is delivered as an engine message, which needs a frame to reach its subscribers.
    engine->Step(kFrame);
    EXPECT_EQ(*completed, 1);  // the device's answer came back as a message
}

TEST_F(AndroidBridgeTest, AMissingClassAnswersDefaultsAndIsLookedUpAgainNextTime) {
    StartRun(std::make_unique<AndroidBridge>("navalbattle.test.NoSuchEvent"));
    EXPECT_EQ(log->Count("VQEvents: TRYING TO ADD LISTENER"), 7);
    // One exception for each of the seven listeners: a failed lookup does not stop the
    // registrations that follow.
    EXPECT_EQ(Exceptions(), 7);
    // Positions are stored plus one, so that 0 can mean "not found". A match on the very first log
    // line is stored as 1.
    std::size_t warning = 0, exception = 0;
    for (std::size_t i = 0; i < log->lines().size(); ++i) {
        const auto& line = log->lines()[i];
        if (!warning && line.type == LogType::Error && line.text == "VQEvents: EXCEPTION AT ADD LISTENER")
            warning = i + 1;
        if (!exception && line.type == LogType::Exception) exception = i + 1;
    }
    EXPECT_GT(warning, 0u);
    EXPECT_LT(warning, exception);  // the warning comes first

    log->Clear();
    EXPECT_FALSE(Ad::RewardedVideo::IsReady());
    EXPECT_EQ(Exceptions(), 1);
    EXPECT_EQ(Ad::Banner::GetBannerWidth(), 0);
    EXPECT_EQ(VQEvents::NativeBridge::GetPrivacyUrl(), "");
    EXPECT_EQ(Exceptions(), 4);  // each call looked the class up again: width, its height fallback, the url

    // A disable-ads request that cannot reach the SDK ends at once.
    std::vector<bool> answers;
    Ad::FinishDisableAd().Subscribe([&](bool ok) { answers.push_back(ok); });
    Ad::Banner::DisableAd();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(Ad::S().disablingAdsIsInProgress);
}

TEST_F(AndroidBridgeTest, AThrowingMethodAnswersItsDefaultAndTheNextCallCallsAgain) {
    StartEngine();
    // The class keeps its state in static fields that last as long as the virtual machine, so it
    // is put back to its first, failing state here.
    ASSERT_TRUE(TestJavaVm::Class("navalbattle.test.FlakyEvent").CallStaticVoid("reset", "()V").ok());
    // Installing the bridge directly skips the listener registrations of a facade start, so
    // IsReady is the first call to meet the throwing class and the exception count starts at 0.
    VQEvents::NativeBridge::Install(std::make_unique<AndroidBridge>("navalbattle.test.FlakyEvent"));
    EXPECT_FALSE(Ad::RewardedVideo::IsReady());
    ASSERT_EQ(Exceptions(), 1);
    bool named = false;
    for (const auto& line : log->lines()) named |= line.text.find("not ready yet") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_TRUE(Ad::RewardedVideo::IsReady());
    EXPECT_EQ(Exceptions(), 1);
    EXPECT_EQ(VQEvents::NativeBridge::GetTosUrl(), "");
    EXPECT_FALSE(Ad::Banner::IsAdDisabled());  // a method the class lacks
    // The terms address and the missing method add one exception each to the one from the first
    // IsReady: 1 + 2 = 3.
    EXPECT_EQ(Exceptions(), 3);
}

TEST_F(AndroidBridgeTest, OperationsWithoutAJavaMethodOnlyLog) {
    StartAndroidRun();
    // Taken after the start, so an equal size later proves that none of the calls below reached
    // Java.
    const auto before = Journal().size();
    log->Clear();
    auto& bridge = VQEvents::NativeBridge::nativeBridge();
    bridge.OrientationChangeEvent();
    EXPECT_FALSE(bridge.IsPolicyShown());
    EXPECT_FALSE(bridge.IsBasePolicyAccepted());
    EXPECT_EQ(bridge.GetPolicyError(), "");
    bridge.StartGDPR();
    EXPECT_EQ(Journal().size(), before);
    // Only the orientation line carries the "VQEvents: " prefix. The texts are compared whole, so
    // the difference counts.
    const std::vector<std::string> lines = {
        "VQEvents: Call Android. OrientationChangeEvent. orientation: LandscapeLeft",
        "Call Android. IsPolicyShown", "Call Android. IsBasePolicyAccepted", "Call Android. GetPolicyError",
        "Call Android. StartGDPR"};
    ASSERT_EQ(log->lines().size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(log->lines()[i].text, lines[i]);

    log->Clear();
    bridge.NewSceneEvent();
    ASSERT_GE(log->lines().size(), 2u);
    EXPECT_EQ(log->lines()[0].text,
              "VQEvents: Call Android. NewScene. From: com.velto.events.Event.newScene");
    EXPECT_EQ(log->lines()[1].text, "VQEvents: Type: Boolean");
    EXPECT_EQ(Calls("newScene").size(), 1u);
}

TEST_F(AndroidBridgeTest, WithoutDebugModeOnlyTheListenerLinesAreWritten) {
    StartAndroidRun(false);
    for (const auto& line : log->lines())
        EXPECT_EQ(line.text.find("Call Android."), std::string::npos) << line.text;
    EXPECT_EQ(log->Count("VQEvents: TRYING TO ADD LISTENER"), 7);
}

}  // namespace
}  // namespace ads_test
