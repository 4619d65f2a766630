/*
 * Sends the facade the texts a native side would post and checks which events come out, in which
 * order and with which log lines. A message travels through Send, which posts it and steps the
 * frame that delivers it; the facade then raises events on Ad, Policy, Sharing, Internet or
 * itself. AnswerLog listens to these events and turns them into strings, so a table case can state
 * its whole result as a list. Check runs such a table within a single run, while tests that need
 * another bridge or a different comparison start their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FacadeTest.h"
#include "ads/Ad.h"
#include "ads/Internet.h"
#include "ads/LogOnlyBridge.h"
#include "ads/Policy.h"
#include "ads/Sharing.h"

namespace ads_test {
namespace {

using engine::LogType;

// Every event the answers can raise, recorded by name (with its argument) in raise order.
class AnswerLog {
public:
    // The handlers capture this and are not removed here, so the log has to outlive the last
    // message sent in its run. The tests create it after StartRun, which keeps start-up raises out
    // of the record.
    AnswerLog() {
        Plain(Ad::Unknown(), "Ad.Unknown");
        Plain(Ad::CrossClicked(), "Ad.CrossClicked");
        Plain(Ad::Interstitial::Ready(), "Interstitial.Ready");
        Plain(Ad::Interstitial::CommercialReady(), "Interstitial.CommercialReady");
        Plain(Ad::Interstitial::Impression(), "Interstitial.Impression");
        Plain(Ad::Interstitial::Closed(), "Interstitial.Closed");
        Plain(Ad::Interstitial::Unknown(), "Interstitial.Unknown");
        Plain(Ad::RewardedVideo::Ready(), "RewardedVideo.Ready");
        Plain(Ad::RewardedVideo::Impression(), "RewardedVideo.Impression");
        Plain(Ad::RewardedVideo::Closed(), "RewardedVideo.Closed");
        Plain(Ad::RewardedVideo::Unknown(), "RewardedVideo.Unknown");
        Ad::RewardedVideo::Success().Subscribe(
            [this](int r) { Add("RewardedVideo.Success(" + std::to_string(r) + ")"); });
        Ad::FinishDisableAd().Subscribe(
            [this](bool ok) { Add(ok ? "FinishDisableAd(ok)" : "FinishDisableAd(failed)"); });
        Ad::FinishEnableAd().Subscribe(
            [this](bool ok) { Add(ok ? "FinishEnableAd(ok)" : "FinishEnableAd(failed)"); });
        Plain(Policy::Ready(), "Policy.Ready");
        Plain(Policy::Shown(), "Policy.Shown");
        Typed(Policy::Error(), "Policy.Error");
        Typed(Policy::Accepted(), "Policy.Accepted");
        Typed(Policy::Revoked(), "Policy.Revoked");
        Plain(Sharing::Completed(), "Sharing.Completed");
        Plain(Sharing::Canceled(), "Sharing.Canceled");
        Sharing::Error().Subscribe([this](const std::string& e) { Add("Sharing.Error(" + e + ")"); });
        Plain(Internet::Succeeded(), "Internet.Succeeded");
        Plain(Internet::NotEstablished(), "Internet.NotEstablished");
        Plain(Facade::S().InterstitialLoadedEvent, "InterstitialLoaded");
        Plain(Facade::S().InterstitialFailedEvent, "InterstitialFailed");
    }
    // Hands over the record and leaves an empty one, so each call returns only what was raised
    // since the previous call.
    std::vector<std::string> Take() { return std::exchange(raised_, {}); }

private:
    void Add(std::string name) { raised_.push_back(std::move(name)); }
    void Plain(engine::Event<>& event, std::string name) {
        event.Subscribe([this, name] { Add(name); });
    }
    // An absent type is written as "no value", while a present one appears as it is.
    // "Policy.Accepted(none)" in a case therefore means the text "none" was passed, not that the
    // type was missing.
    void Typed(engine::Event<const Policy::Type&>& event, std::string name) {
        event.Subscribe(
            [this, name](const Policy::Type& t) { Add(name + "(" + (t ? *t : "no value") + ")"); });
    }
    std::vector<std::string> raised_;
};

// The raised list is compared whole and in order, so {} demands that nothing is raised. An empty
// line only skips the log check; it does not demand silence. Cases that give no level expect
// LogType::Log.
struct Case {
    std::string method;
    std::string text;
    std::vector<std::string> raised;
    std::string line = {};  // "": no line expected
    LogType level = LogType::Log;
};

class NativeAnswersTest : public FacadeTest {
protected:
    // All cases share one run, so an event's subscribers and the facade's state carry over from
    // one case to the next.
    void Check(const std::vector<Case>& cases, bool debugMode = true) {
        StartRun(std::make_unique<VQEvents::MockBridge>(),
                 [debugMode](Facade& f) { f.DebugMode = debugMode; });
        AnswerLog answers;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.method + " " + c.text);
            // Cleared for each case, so a line written by an earlier message cannot satisfy this
            // one.
            log->Clear();
            Send(c.method, c.text);
            EXPECT_EQ(answers.Take(), c.raised);
            if (!c.line.empty()) {
                EXPECT_TRUE(log->Contains(c.level, c.line));
            }
        }
    }
};

// Both words are inserted without escaping, so they must not contain quotes or backslashes.
// AdText("video", "imp") gives {"bannerType":"video","event":"imp"}.
std::string AdText(const std::string& type, const std::string& event) {
    return R"({"bannerType":")" + type + R"(","event":")" + event + R"("})";
}
// The data part brings its own leading comma, so that "" still gives valid JSON, with no data
// member at all.
std::string RewardText(const std::string& data) {
    return R"({"bannerType":"rewardedVideo","event":"success")" + data + "}";
}

TEST_F(NativeAnswersTest, AdEventsRaiseTheirEventWithTheirDebugLine) {
    // This prefix has a space before its last colon; the one for policy messages does not.
    const std::string parse = "VQEvents: Error Parse Event. json : ";
    // The type is settled before the event: an unknown, missing or unreadable type gives
    // Ad.Unknown whatever the event says, while a known type with a bad event gives that type's
    // own Unknown. Names match by exact case, so "Closed" is not "closed". The unused number
    // -2e999 is too large for a double, yet must not cost the message its event.
    Check({
        {"onAdEvent",
         AdText("interstitial", "ready"),
         {"Interstitial.Ready"},
         "VQEvents: Interstitial ready event handled"},
        {"onAdEvent",
         AdText("interstitial", "commercialReady"),
         {"Interstitial.CommercialReady"},
         "VQEvents: Interstitial commercial ready event handled"},
        {"onAdEvent",
         AdText("interstitial", "imp"),
         {"Interstitial.Impression"},
         "VQEvents: Interstitial impression event handled"},
        {"onAdEvent",
         AdText("interstitial", "closed"),
         {"Interstitial.Closed"},
         "VQEvents: Interstitial closed event handled"},
        {"onAdEvent", AdText("interstitial", "Closed"), {"Interstitial.Unknown"}},
        {"onAdEvent",
         AdText("rewardedVideo", "ready"),
         {"RewardedVideo.Ready"},
         "VQEvents: Rewarded video ready event handled"},
        {"onAdEvent",
         AdText("rewardedVideo", "imp"),
         {"RewardedVideo.Impression"},
         "VQEvents: Rewarded video impression event handled"},
        {"onAdEvent",
         AdText("rewardedVideo", "closed"),
         {"RewardedVideo.Closed"},
         "VQEvents: Rewarded video closed event handled"},
        {"onAdEvent", AdText("rewardedVideo", "failed"), {"RewardedVideo.Unknown"}},
        {"onAdEvent", AdText("banner", "ready"), {"Ad.Unknown"}},
        {"onAdEvent",
         R"({"bannerType":"interstitial","event":"imp","at":-2e999})",
         {"Interstitial.Impression"}},
        {"onAdEvent", AdText("video", "imp"), {"Ad.Unknown"}},
        {"onAdEvent", R"({"event":"imp"})", {"Ad.Unknown"}},
        {"onAdEvent", R"({"bannerType":"interstitial"})", {"Interstitial.Unknown"}},
        {"onAdEvent", R"({"bannerType":null,"event":"imp"})", {"Ad.Unknown"}},
        {"onAdEvent", "abc", {"Ad.Unknown"}, parse + "abc"},
        {"onAdEvent", "", {"Ad.Unknown"}, parse},
        {"onAdEvent", "[1,2]", {"Ad.Unknown"}, parse + "[1,2]"},
        {"onAdEvent",
         R"({"bannerType":5,"event":"imp"})",
         {"Ad.Unknown"},
         parse + R"({"bannerType":5,"event":"imp"})"},
        {"onAdEvent",
         R"({"bannerType":"interstitial","event":7})",
         {"Interstitial.Unknown"},
         parse + R"({"bannerType":"interstitial","event":7})"},
    });
}

TEST_F(NativeAnswersTest, TheRewardGoesToTheNearestWholeNumberOrToZeroWithAnErrorLine) {
    struct RewardCase {
        std::string data;
        int reward;
        bool error;
    };
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Strings may
    // have spaces around a whole number, but "1.5" is refused. 2147483647 is the largest int and
    // passes; "2147483648" is one more and gives 0 with an error. A null or absent reward inside
    // data is a plain 0, whereas absent data is a 0 with an error.
    const RewardCase cases[] = {
        {R"(,"data":{"reward":100})", 100, false},
        {R"(,"data":{"reward":2.5})", 2, false},
        {R"(,"data":{"reward":3.5})", 4, false},
        {R"(,"data":{"reward":-2.5})", -2, false},
        {R"(,"data":{"reward":"7"})", 7, false},
        {R"(,"data":{"reward":" -12 "})", -12, false},
        {R"(,"data":{"reward":null})", 0, false},
        {R"(,"data":{})", 0, false},
        {"", 0, true},
        {R"(,"data":5)", 0, true},
        {R"(,"data":{"reward":"1.5"})", 0, true},
        {R"(,"data":{"reward":"ten"})", 0, true},
        {R"(,"data":{"reward":3e9})", 0, true},
        {R"(,"data":{"reward":"2147483648"})", 0, true},
        {R"(,"data":{"reward":[1]})", 0, true},
        {R"(,"data":{"reward":2147483647})", 2147483647, false},
        // Beyond the range of a double: only the reward is lost, not the message.
        {R"(,"data":{"reward":1e400})", 0, true},
        {R"(,"data":{"reward":-1E+400,"note":"a \"1e400\" text"})", 0, true},
    };
    StartRun(std::make_unique<VQEvents::MockBridge>(), [](Facade& f) { f.DebugMode = true; });
    AnswerLog answers;
    for (const auto& c : cases) {
        const std::string text = RewardText(c.data);
        SCOPED_TRACE(text);
        log->Clear();
        Send("onAdEvent", text);
        // Success is raised in every case, even when the reward could not be read; the subscriber
        // then receives 0.
        EXPECT_EQ(answers.Take(),
                  std::vector<std::string>{"RewardedVideo.Success(" + std::to_string(c.reward) + ")"});
        EXPECT_TRUE(log->Contains("VQEvents: Rewarded video success event handled with value: " +
                                  std::to_string(c.reward)));
        // The line must repeat the message and continue after the line break. What follows is not
        // fixed here, only that something does, hence the test for inequality with the bare start.
        const std::string errorStart = "VQEvents: Error Parse Event. json : " + text + "\n";
        bool errorLogged = false;
        for (const auto& line : log->lines())
            errorLogged |=
                line.type == LogType::Error && line.text.starts_with(errorStart) && line.text != errorStart;
        // Compared both ways: a reward that was read properly must leave no error line, just as a
        // bad one must leave one.
        EXPECT_EQ(errorLogged, c.error);
    }
}

// A text that cannot be parsed is logged even with debug mode off, which is what the final false
// given to Check sets.
TEST_F(NativeAnswersTest, WithoutDebugModeOnlyTheParseErrorsAreLogged) {
    Check({{"onAdEvent", AdText("interstitial", "imp"), {"Interstitial.Impression"}},
           {"onAdEvent", "abc", {"Ad.Unknown"}, "VQEvents: Error Parse Event. json : abc"}},
          false);
    EXPECT_FALSE(log->Contains("VQEvents: Interstitial impression event handled"));
}

TEST_F(NativeAnswersTest, PolicyEventsPassTheirTypeOn) {
    const std::string parse = "VQEvents: Error Parse Event. json: ";
    // Unlike ad messages, policy messages have no Unknown event: a wrong-case name, a numeric
    // event or broken JSON raises nothing. A type of the wrong kind does not stop the event; 3 is
    // replaced by "none", while a missing type is passed on as no value.
    Check({
        {"onPolicyHandler",
         R"({"event":"ready","type":""})",
         {"Policy.Ready"},
         "VQEvents: Policy ready event handled"},
        {"onPolicyHandler", R"({"event":"shown"})", {"Policy.Shown"}, "VQEvents: Policy shown event handled"},
        {"onPolicyHandler",
         R"({"event":"error","type":"net"})",
         {"Policy.Error(net)"},
         "VQEvents: Policy error event handled: net"},
        {"onPolicyHandler",
         R"({"event":"accepted","type":"base"})",
         {"Policy.Accepted(base)"},
         "VQEvents: Policy accepted event handled: base"},
        {"onPolicyHandler",
         R"({"event":"accepted"})",
         {"Policy.Accepted(no value)"},
         "VQEvents: Policy accepted event handled: "},
        {"onPolicyHandler",
         R"({"event":"revoked","type":"register"})",
         {"Policy.Revoked(register)"},
         "VQEvents: Policy revoked event handled: register"},
        {"onPolicyHandler", R"({"event":"Accepted","type":"base"})", {}},
        {"onPolicyHandler",
         R"({"event":"accepted","type":3})",
         {"Policy.Accepted(none)"},
         parse + R"({"event":"accepted","type":3})"},
        {"onPolicyHandler", R"({"event":1,"type":"base"})", {}, parse + R"({"event":1,"type":"base"})"},
        {"onPolicyHandler", "abc", {}, parse + "abc"},
    });
}

TEST_F(NativeAnswersTest, ShareResultsMatchOnlyJsonTexts) {
    // The error text arrives as JSON, with its quotes and escapes kept, and a missing one arrives
    // as null. The result has to be the string itself: ["complete"] does not match, and neither
    // does "Complete".
    Check({
        {"onShareHandler", R"({"network":"vk","result":"complete","errorText":""})", {"Sharing.Completed"}},
        {"onShareHandler", R"({"result":"canceled"})", {"Sharing.Canceled"}},
        {"onShareHandler",
         R"({"result":"error","errorText":"bad \"x\""})",
         {R"(Sharing.Error("bad \"x\""))"}},
        {"onShareHandler", R"({"result":"error"})", {"Sharing.Error(null)"}},
        {"onShareHandler", R"({"result":"Complete"})", {}},
        {"onShareHandler", R"({"result":["complete"]})", {}},
        {"onShareHandler", R"({"errorText":"x"})", {}},
        {"onShareHandler", R"(["complete"])", {}},
        {"onShareHandler", "abc", {}},
    });
}

TEST_F(NativeAnswersTest, ConnectivityAndAdSwitchAnswers) {
    // Connectivity accepts only the exact text "true", so "True" counts as no connection. The ad
    // switches ignore case, taking "SUCCESS" as well as "success", and the other texts tried, the
    // empty one included, report a failure. Messages such as onCrossClicked raise their event
    // whatever text comes with them.
    Check({
        {"onInternetConnection", "true", {"Internet.Succeeded"}},
        {"onInternetConnection", "True", {"Internet.NotEstablished"}},
        {"onInternetConnection", "", {"Internet.NotEstablished"}},
        {"AdDisabledMessageHandler",
         "success",
         {"FinishDisableAd(ok)"},
         "VQEvents: Disable Ads event handled with message: success"},
        {"AdDisabledMessageHandler", "SUCCESS", {"FinishDisableAd(ok)"}},
        {"AdDisabledMessageHandler", "failure", {"FinishDisableAd(failed)"}},
        {"AdEnabledMessageHandler",
         "Success",
         {"FinishEnableAd(ok)"},
         "VQEvents: Enable Ads event handled with message: Success"},
        {"AdEnabledMessageHandler", "", {"FinishEnableAd(failed)"}},
        {"onCrossClicked", "ignored", {"Ad.CrossClicked"}},
        {"onInterstitialLoaded", "", {"InterstitialLoaded"}},
        {"onInterstitialFailed", "", {"InterstitialFailed"}},
        {"unknownMethod", "", {}, "Native message unknownMethod unknown to VQEvents", LogType::Warning},
    });
}

// A bridge whose consent status answers are all yes.
class ConsentingBridge : public VQEvents::LogOnlyBridge {
public:
    ConsentingBridge() : LogOnlyBridge(VQEvents::BridgePlatform::Mock) {}
    // Saying yes to accepted and revoked together makes each of the three questions raise its
    // event, so a single message shows the whole order.
    bool IsBasePolicyAccepted() override { return true; }
    bool IsRegisterPolicyRevoked() override { return true; }
    bool IsRegisterPolicyAccepted() override { return true; }
};

TEST_F(NativeAnswersTest, ThePolicyStatusCheckAsksTheBridgeInOrder) {
    StartRun(std::make_unique<ConsentingBridge>());
    AnswerLog answers;
    Send("CheckStatusPolicy", R"({"type":"base"})");
    // The events follow the questions: base accepted, register revoked, register accepted. Each
    // one carries the type from the message as JSON text, quotes included, and "base" does not
    // limit the check to the base policy.
    EXPECT_EQ(answers.Take(),
              (std::vector<std::string>{R"(Policy.Accepted("base"))", R"(Policy.Revoked("base"))",
                                        R"(Policy.Accepted("base"))"}));
    // Without a type all three questions are still asked, and the events carry the text null.
    Send("CheckStatusPolicy", "{}");
    EXPECT_EQ(answers.Take(), (std::vector<std::string>{"Policy.Accepted(null)", "Policy.Revoked(null)",
                                                        "Policy.Accepted(null)"}));
    Send("CheckStatusPolicy", "abc");
    EXPECT_TRUE(answers.Take().empty());

    // A new run needs a new log, since the earlier one subscribed during the run before.
    StartRun();  // the mock, like Android, answers no to all three
    AnswerLog quiet;
    Send("CheckStatusPolicy", R"({"type":"base"})");
    EXPECT_TRUE(quiet.Take().empty());
}

TEST_F(NativeAnswersTest, ASubscriberThatThrowsStaysInsideItsMessage) {
    StartRun();
    // The exception must be caught around the delivery of its own message. If it escaped, Send
    // would throw and the closed message would not be sent.
    Ad::Interstitial::Impression().Subscribe([] { throw std::runtime_error("subscriber failed"); });
    const auto closed = Count(Ad::Interstitial::Closed());
    Send("onAdEvent", AdText("interstitial", "imp"));
    Send("onAdEvent", AdText("interstitial", "closed"));
    EXPECT_TRUE(log->Contains(LogType::Exception, "subscriber failed"));
    // The second message is delivered as usual, so the failure before it has not stopped the
    // message queue.
    EXPECT_EQ(*closed, 1);
}

}  // namespace
}  // namespace ads_test
