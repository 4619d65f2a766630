/*
 * Checks the Ad calls against a running facade: banner size, the lock on the banner's cross, and
 * the life of a disable-ads request. StartRun installs a bridge, Send plays the SDK's messages
 * back to the facade, and Count or a subscriber records what was raised. ScriptedBridge keeps a
 * disable-ads request open or refuses it, so that a test decides whether an answer, a refusal or
 * the time-out ends it. Much of the state is read through Ad::S(), where the request flag and the
 * cross lock must change together with the answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FacadeTest.h"
#include "ads/Ad.h"
#include "ads/LogOnlyBridge.h"
#include "platform/core/Time.h"

namespace ads_test {
namespace {

// A bridge with a banner of the given native size that takes disable-ads requests without
// answering them (or refuses them); it counts the height queries.
class ScriptedBridge : public VQEvents::LogOnlyBridge {
public:
    ScriptedBridge(int width, int height, bool takesDisableAd)
        : LogOnlyBridge(VQEvents::BridgePlatform::Mock),
          width_(width),
          height_(height),
          takes_(takesDisableAd) {}
    int GetBannerWidth() override { return width_; }
    // The count shows whether a caller asked again for a height it already had, which the returned
    // size alone would not reveal.
    int GetBannerHeight() override {
        ++heightQueries;
        return height_;
    }
    // True means the request was taken but no message follows, so it stays open until the test
    // sends an answer or the time-out passes. False is a refusal.
    bool DisableAd(const std::string&) override { return takes_; }
    int heightQueries = 0;

private:
    int width_, height_;
    bool takes_;
};

TEST_F(FacadeTest, TheBannerSizeFallsBackToTheNativeHeight) {
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight, heightQueries;
    };
    // At 0x50 the width falls back to the height, so the height is read once for each getter, 2 in
    // all. At 320x0 the width needs no fallback, and the zero height is asked for a second time.
    // At 320x50 one query is enough.
    for (const Case& c : {Case{0, 50, 50, 50, 2}, Case{320, 0, 320, 0, 2}, Case{320, 50, 320, 50, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto owned = std::make_unique<ScriptedBridge>(c.width, c.height, true);
        // Ownership of the bridge moves into StartRun, so a plain pointer is kept for reading the
        // count afterwards.
        ScriptedBridge* bridge = owned.get();
        StartRun(std::move(owned));
        EXPECT_EQ(Ad::Banner::GetBannerWidth(), c.expectedWidth);
        EXPECT_EQ(Ad::Banner::GetBannerHeight(), c.expectedHeight);
        EXPECT_EQ(bridge->heightQueries, c.heightQueries);
    }
}

// With the lock asked for, the first of three taps passes and locks the cross, and the other two
// are dropped. The answer unlocks it for one more tap, which makes 2. EnableCross(false) takes the
// lock away, so three further taps all pass and make 5.
TEST_F(FacadeTest, ALockedCrossLetsOneTapThroughUntilItIsUnlocked) {
    StartRun();
    const auto taps = Count(Ad::CrossClicked());
    Ad::EnableCross(true);
    for (int i = 0; i < 3; ++i) Send("onCrossClicked", "");
    EXPECT_EQ(*taps, 1);
    Send("AdDisabledMessageHandler", "success");  // a disable-ads answer unlocks it
    Send("onCrossClicked", "");
    Send("onCrossClicked", "");
    EXPECT_EQ(*taps, 2);

    Ad::EnableCross(false);
    for (int i = 0; i < 3; ++i) Send("onCrossClicked", "");
    EXPECT_EQ(*taps, 5);
}

TEST_F(FacadeTest, TheCrossAskedForBeforeTheStartIsEnabledWithTheReceiversName) {
    // This function runs before the facade knows its receiver name, so the request is only noted
    // in enableCrossRequired and is carried out during the start. The log must show one call, with
    // the name filled in.
    StartRun(std::make_unique<VQEvents::MockBridge>(), [](Facade& f) {
        f.DebugMode = true;
        Ad::EnableCross(true);
        EXPECT_TRUE(Ad::S().enableCrossRequired);
    });
    EXPECT_EQ(log->Count("VQEvents: Call Mock. EnableCross. holonName: VQEvents"), 1);
    Ad::EnableCross(false);
    EXPECT_EQ(log->Count("VQEvents: Call Mock. EnableCross. holonName: VQEvents"), 2);
}

TEST_F(FacadeTest, TheWaitingCrossRequestAsksOnceTheReceiverIsKnown) {
    StartRun(std::make_unique<VQEvents::MockBridge>(), [](Facade& f) {
        f.DebugMode = true;
        f.StartCoroutine(Ad::EnableCrossWhenReady());
    });
    // The coroutine waits for the receiver's name, and a frame has to pass for it to go on.
    engine->Step(kFrame);
    EXPECT_EQ(log->Count("VQEvents: Call Mock. EnableCross. holonName: VQEvents"), 1);
}

// Disabling ads: the subscribers of the answer still see the request in progress; the request
// ends with the answer, at once when the SDK refuses it, or after the answer's time-out.
TEST_F(FacadeTest, ADisableAdsAnswerFinishesTheRequestWhileItsSubscribersStillSeeIt) {
    StartRun();  // the mock answers at once
    std::vector<bool> seen;
    // The value stored is true only if the answer was a success and the flag was still set while
    // the subscriber ran. Clearing the flag before raising the answer would store false.
    Ad::FinishDisableAd().Subscribe([&](bool ok) { seen.push_back(ok && Ad::S().disablingAdsIsInProgress); });
    Ad::Banner::DisableAd();
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(Ad::S().disablingAdsIsInProgress);
    EXPECT_TRUE(Ad::Banner::IsAdDisabled());
}

TEST_F(FacadeTest, ADisableAdsRequestTheSdkRefusesFinishesAtOnceAsFailed) {
    StartRun(std::make_unique<ScriptedBridge>(320, 50, false));
    TheFacade().autoInterstitialScenes = nullptr;
    std::vector<bool> answers;
    Ad::FinishDisableAd().Subscribe([&](bool ok) { answers.push_back(ok); });
    Ad::EnableCross(true);
    Send("onCrossClicked", "");
    Ad::Banner::DisableAd();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(Ad::S().disablingAdsIsInProgress);
    EXPECT_FALSE(Ad::S().crossIsLocked);
    // The first load of a run raises no event, so loading A and then B gives 1. A request still in
    // progress would hold back the event for B as well.
    const auto raised = Count(Facade::S().NewSceneEvent);
    Load("A");
    Load("B");
    EXPECT_EQ(*raised, 1);
}

TEST_F(FacadeTest, AnUnansweredDisableAdsRequestFailsAfterItsTimeOut) {
    StartRun(std::make_unique<ScriptedBridge>(320, 50, true));
    TheFacade().autoInterstitialScenes = nullptr;
    std::vector<bool> answers;
    Ad::FinishDisableAd().Subscribe([&](bool ok) { answers.push_back(ok); });
    const auto raised = Count(Facade::S().NewSceneEvent);
    Load("A");
    Ad::Banner::DisableAd();
    // Stops half a second short of the time-out, so the request must still be open and the load of
    // B must raise nothing.
    engine->StepSeconds(Ad::kDisableAdAnswerTimeout - 0.5, kFrame);
    Load("B");
    EXPECT_TRUE(Ad::S().disablingAdsIsInProgress);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(*raised, 0);

    engine::Time::SetTimeScale(0);  // real time runs on while the game is paused
    // One more second passes the limit by half a second. A time-out counted in game time would not
    // move at time scale 0, and the request would stay open.
    engine->StepSeconds(1, kFrame);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(Ad::S().disablingAdsIsInProgress);
    Load("C");
    EXPECT_EQ(*raised, 1);
}

// The answer to a request that its time-out already finished raises nothing and leaves the
// flag and the cross as they are; the next request takes its own answer again.
TEST_F(FacadeTest, ADisableAdsAnswerAfterTheTimeOutChangesNothing) {
    StartRun(std::make_unique<ScriptedBridge>(320, 50, true));
    std::vector<bool> answers;
    Ad::FinishDisableAd().Subscribe([&](bool ok) { answers.push_back(ok); });
    Ad::Banner::DisableAd();
    engine->StepSeconds(Ad::kDisableAdAnswerTimeout + 0.5, kFrame);
    ASSERT_EQ(answers, std::vector<bool>{false});
    Ad::EnableCross(true);
    // With the cross locked beforehand, a late success that still took effect would show up as an
    // unlocked cross.
    Send("onCrossClicked", "");  // locks the cross again

    Send("AdDisabledMessageHandler", "success");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(Ad::S().disablingAdsIsInProgress);
    EXPECT_TRUE(Ad::S().crossIsLocked);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning,
                              "VQEvents: Disable Ads answer came after its time-out and is ignored"));

    Ad::Banner::DisableAd();
    Send("AdDisabledMessageHandler", "success");
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_FALSE(Ad::S().crossIsLocked);
}

TEST_F(FacadeTest, ADisableAdsAnswerInTimeLeavesNothingForTheTimeOut) {
    StartRun(std::make_unique<ScriptedBridge>(320, 50, true));
    std::vector<bool> answers;
    Ad::FinishDisableAd().Subscribe([&](bool ok) { answers.push_back(ok); });
    Ad::Banner::DisableAd();
    engine->StepSeconds(2, kFrame);
    Send("AdDisabledMessageHandler", "success");
    // Together with the 2 seconds before the answer, this goes 2 seconds past the first request's
    // limit. A time-out left running would add a false to the answers.
    engine->StepSeconds(Ad::kDisableAdAnswerTimeout, kFrame);
    EXPECT_EQ(answers, std::vector<bool>{true});

    Ad::Banner::DisableAd();  // a second request has a time-out of its own
    engine->StepSeconds(Ad::kDisableAdAnswerTimeout + 0.5, kFrame);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace ads_test
