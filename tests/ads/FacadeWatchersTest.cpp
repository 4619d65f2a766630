/*
 * Plays whole runs of the facade in a stepped engine and checks how it answers changes of scene,
 * time scale and orientation, pushed settings, an interstitial opening and closing, and the start
 * popup. StartRun comes before any use of TheFacade(), since it boots the engine and the scene
 * that creates the facade. A test then changes engine state or sends a native message and steps
 * frames, because the watchers look once a frame. Counters see only raises after they subscribe,
 * so the place of a Count call decides what a test can notice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FacadeTest.h"
#include "ads/Ad.h"
#include "ads/PauseController.h"
#include "foundation/KeystashHelper.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/system/Application.h"

namespace ads_test {
namespace {

using engine::Time;
using Scene = Facade::AutoInterstitialScene;

// An empty argument gives a list without entries, which is not the same as a null list: with the
// empty one no scene qualifies, with nullptr every scene does.
Scene::List Scenes(std::vector<std::pair<std::string, bool>> entries) {
    auto list = std::make_shared<std::vector<std::shared_ptr<Scene>>>();
    for (auto& [name, skip] : entries) list->push_back(std::make_shared<Scene>(name, skip));
    return list;
}

// The scene rule, through real scene loads: each step loads a scene and tells how many
// NewSceneEvents have been raised by then.
TEST_F(FacadeTest, NewSceneEventFollowsTheSceneRule) {
    // The count in raised is a running total for the case, not the raises of this one load. The
    // before hook runs ahead of the load, so the scene change already sees its effect.
    struct Step {
        std::string scene;
        int raised;
        std::function<void()> before = nullptr;
    };
    struct Case {
        std::string name;
        std::function<void(Facade&)> setup;
        std::vector<Step> steps;
    };
    auto everyScene = [](Facade& f) { f.autoInterstitialScenes = nullptr; };
    // Returns a hook for Step::before rather than setting the flag at once; the flag must change
    // between two loads of the same case.
    auto disabling = [](bool on) { return [on] { Ad::S().disablingAdsIsInProgress = on; }; };
    const Case cases[] = {
        {"the first scene taken and the one after start-up never raise",
         everyScene,
         {{"A", 0}, {"B", 1}, {"SceneCustomCode", 2}, {"C", 2}, {"A", 3}}},
        {"reloading the current scene raises nothing", everyScene, {{"A", 0}, {"B", 1}, {"B", 1}, {"C", 2}}},
        {"a quiet scene raises nothing yet becomes current", everyScene, {{"A", 0}, {"Quiet", 0}, {"B", 1}}},
        {"the list from the project file: an empty list lets none qualify",
         nullptr,
         {{"A", 0}, {"B", 0}, {"C", 0}}},
        {"only listed scenes that are not skipped qualify",
         [](Facade& f) {
             // B is listed and raises (1), C is listed but skipped (still 1), B raises again on
             // its return (2), and Quiet is not listed (still 2).
             f.autoInterstitialScenes = Scenes({{"B", false}, {"C", true}});
         },
         {{"A", 0}, {"B", 1}, {"C", 1}, {"B", 2}, {"Quiet", 2}}},
        {"a change while ads are being disabled is consumed",
         everyScene,
         {{"A", 0}, {"B", 0, disabling(true)}, {"C", 1, disabling(false)}}},
        {"automatic interstitials off raise nothing",
         [](Facade& f) {
             // With the null list every scene would qualify, so only the switch below can account
             // for the zeros.
             f.autoInterstitialScenes = nullptr;
             f.AutoInterstitial = false;
         },
         {{"A", 0}, {"B", 0}, {"C", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        if (c.setup) c.setup(TheFacade());
        // Subscribed after the start and the setup, so a raise during start-up is not part of the
        // totals.
        const auto raised = Count(Facade::S().NewSceneEvent);
        for (const Step& step : c.steps) {
            if (step.before) step.before();
            Load(step.scene);
            EXPECT_EQ(*raised, step.raised) << "after " << step.scene;
            // The current scene must follow each load even when nothing is raised; otherwise the
            // next load would be compared with a stale name.
            EXPECT_EQ(TheFacade().currentLevel, step.scene);
        }
    }
}

TEST_F(FacadeTest, ReloadingTheCurrentSceneLeavesTheSceneClockRunning) {
    StartRun();
    Load("A");
    // One second puts the clock far above the 0.1 limit used at the end. Load steps two frames,
    // about 0.033 seconds, so a clock restarted by B stays under that limit while one that ran on
    // does not.
    engine->StepSeconds(1);
    const float before = TheFacade().time;
    Load("A");
    EXPECT_GT(TheFacade().time, before);
    Load("B");
    EXPECT_LT(TheFacade().time, 0.1f);
}

TEST_F(FacadeTest, TheTimeScaleWatcherPausesAndResumesOnlyAcrossZero) {
    struct Case {
        float from, to;
        int pauses, resumes;
    };
    const Case cases[] = {{1, 0, 1, 0}, {0, 0.5f, 0, 1}, {1, 0.5f, 0, 0}, {0.5f, 2, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        StartRun();
        // The starting scale gets a frame of its own before the counters subscribe. For 0 -> 0.5
        // the pause caused by reaching 0 is therefore left out, and only the resume counts.
        Time::SetTimeScale(c.from);
        engine->Step(kFrame);
        const auto pauses = Count(Facade::S().PauseEvent);
        const auto resumes = Count(Facade::S().ResumeEvent);
        Time::SetTimeScale(c.to);
        // Three frames at the new scale show that an event is raised once for the change and not
        // again on each later frame.
        engine->StepFrames(3, kFrame);
        EXPECT_EQ(*pauses, c.pauses);
        EXPECT_EQ(*resumes, c.resumes);
        // The watcher also records changes that raise nothing: 1 -> 0.5 gives no event, yet the
        // stored scale must become 0.5.
        EXPECT_EQ(TheFacade().currentTimescale, c.to);
    }
}

TEST_F(FacadeTest, TheFirstFrameAndEveryTurnRaiseTheOrientationChange) {
    std::shared_ptr<int> changes;
    // The counter is attached while the start-up scene is being built, because the first frame's
    // raise happens inside StartRun and a later subscription would miss it.
    StartRun(std::make_unique<VQEvents::MockBridge>(),
             [&](Facade&) { changes = Count(Facade::S().OrientationChangeEvent); });
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(TheFacade().CurrentOrientation, engine::ScreenOrientation::LandscapeLeft);
    engine->StepFrames(3, kFrame);
    EXPECT_EQ(*changes, 1);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    engine->StepFrames(3, kFrame);
    EXPECT_EQ(*changes, 2);
}

TEST_F(FacadeTest, ForwardersReachTheBridgeAndStaySubscribedOnceWhenSwitchedOffAndOn) {
    StartRun(std::make_unique<VQEvents::MockBridge>(), [](Facade& f) { f.DebugMode = true; });
    auto& s = Facade::S();
    // Off, on, then on again without an off between: the last round would leave a second
    // subscription if switching on did not guard against it.
    for (bool on : {false, true, true}) {
        TheFacade().AutoInterstitial = on;
        TheFacade().ChangeAutoInterstitial();
    }
    for (auto* event : {&s.NewSceneEvent, &s.PauseEvent, &s.ResumeEvent, &s.ApplicationInactiveEvent,
                        &s.OrientationChangeEvent})
        EXPECT_EQ(event->Count(), 1u);
    // Drops the lines of start-up and of the switching above, so the exact counts below cover only
    // the three events raised next.
    log->Clear();
    Facade::OnApplicationInactive();
    Time::SetTimeScale(0);
    engine->Step(kFrame);
    Time::SetTimeScale(1);
    engine->Step(kFrame);
    EXPECT_EQ(log->Count("VQEvents: Call Mock. ApplicationInactiveEvent"), 1);
    EXPECT_EQ(log->Count("VQEvents: Call Mock. PauseSceneEvent"), 1);
    EXPECT_EQ(log->Count("VQEvents: Call Mock. ResumeSceneEvent"), 1);
}

// The start-up host's copies: taken at start and every frame while customCodeEnable is on.
TEST_F(FacadeTest, TheSettingsCopiesReachTheFacade) {
    // The test keeps its own pointer to the list, because the check below compares shared
    // pointers: the facade must hold this very list, not an equal one.
    auto list = Scenes({{"B", false}});
    StartRun(std::make_unique<VQEvents::MockBridge>(), [list](Facade&) {
        auto& s = Facade::S();
        s.customCodeEnable = true;
        s.ccDebugMode = true;
        s.ccInterstitialDelay = 15;
        s.ccAutoInterstitial = true;
        s.ccAutoInterstitialScenes = list;
    });
    engine->Step(kFrame);
    EXPECT_TRUE(TheFacade().DebugMode);
    EXPECT_TRUE(VQEvents::NativeBridge::GetDebugMode());
    EXPECT_EQ(TheFacade().InterstitialDelay, 15);
    EXPECT_EQ(TheFacade().autoInterstitialScenes, list);

    Facade::S().ccAutoInterstitial = false;
    engine->Step(kFrame);
    EXPECT_FALSE(TheFacade().AutoInterstitial);
    // Switching the copy off also takes the forwarder off NewSceneEvent, so no subscriber is left
    // on it.
    EXPECT_EQ(Facade::S().NewSceneEvent.Count(), 0u);
    Facade::S().ccDebugMode = false;
    engine->Step(kFrame);
    EXPECT_TRUE(VQEvents::NativeBridge::GetDebugMode());  // the copy never turns it off
}

// An interstitial freezes time and audio; its close restores the scale from before.
TEST_F(FacadeTest, AnOpenInterstitialFreezesTheGameAndItsCloseRestoresTheScale) {
    struct Case {
        float scale;
        float restored;
    };
    // A scale of 0 before the interstitial comes back as 1, so the game does not stay stopped
    // after the close; other scales return unchanged, as 0.5 does.
    for (const Case& c : {Case{0.5f, 0.5f}, Case{0, 1}, Case{2, 2}}) {
        SCOPED_TRACE(c.scale);
        StartRun(std::make_unique<VQEvents::MockBridge>(), [](Facade& f) { f.AutoPause = true; });
        Time::SetTimeScale(c.scale);
        Send("onAdEvent", R"({"bannerType":"interstitial","event":"imp"})");
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(engine::AudioListener::pause());
        // By now the scale is 0. Saving it again would overwrite the 0.5 or 2 kept from before the
        // first message.
        Send("onAdEvent",
             R"({"bannerType":"interstitial","event":"imp"})");  // a second keeps the first's values
        Send("onAdEvent", R"({"bannerType":"interstitial","event":"closed"})");
        EXPECT_EQ(Time::timeScale(), c.restored);
        EXPECT_FALSE(engine::AudioListener::pause());
        EXPECT_FALSE(VQEvents::PauseController::S().needToPause);
    }
}

TEST_F(FacadeTest, ASceneLoadWhileFrozenIsFrozenAgain) {
    StartRun(std::make_unique<VQEvents::MockBridge>(), [](Facade& f) { f.AutoPause = true; });
    Send("onAdEvent", R"({"bannerType":"interstitial","event":"imp"})");
    Time::SetTimeScale(1);  // as a scene that starts at full speed does
    Load("A");
    EXPECT_EQ(Time::timeScale(), 0);
    Send("onAdEvent", R"({"bannerType":"interstitial","event":"closed"})");
    EXPECT_EQ(Time::timeScale(), 1);
    // After the close a scene load must leave the scale alone; a pause request still pending would
    // freeze B as it froze A.
    Load("B");
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(FacadeTest, WithoutAutoPauseAnInterstitialFreezesNothing) {
    StartRun();
    Send("onAdEvent", R"({"bannerType":"interstitial","event":"imp"})");
    EXPECT_EQ(Time::timeScale(), 1);
}

// The host pushes its pause switch before the facade starts: the start takes it and wires the
// pause controller.
TEST_F(FacadeTest, ThePauseSwitchPushedBeforeTheStartWiresThePauseController) {
    StartRun(std::make_unique<VQEvents::MockBridge>(), [](Facade&) {
        Facade::S().customCodeEnable = true;
        Facade::S().ccAutoPause = true;
    });
    Send("onAdEvent", R"({"bannerType":"interstitial","event":"imp"})");
    EXPECT_EQ(Time::timeScale(), 0);
}

// Answers yes to the interstitial listener, as a device with ads does.
class ListeningBridge : public VQEvents::MockBridge {
public:
    // The start popup depends on this answer: with the plain mock, which says no, isShowStartPopup
    // is false.
    bool SetInterstitialListener(const std::string&) override { return true; }
};

TEST_F(FacadeTest, TheStartPopupRunsOnceADayAndEndsEarlyWhenAnInterstitialLoads) {
    StartRun(std::make_unique<ListeningBridge>(), [](Facade& f) { f.DebugMode = true; });
    EXPECT_TRUE(Facade::isShowStartPopup());
    EXPECT_TRUE(Facade::isShowExitPopup());
    std::vector<std::string> shown;
    Facade::S().ChangeStatus.Subscribe([&](const std::string& text, float) { shown.push_back(text); });
    const auto ended = Count(Facade::S().EndShowStatus);
    TheFacade().SetStatusInside({"one", "two", "three"}, false);
    // The load message arrives after one second, before the second status is due, so an empty list
    // of shown texts proves that the sequence was cut short.
    engine->StepSeconds(1, kFrame);
    Send("onInterstitialLoaded", "");
    EXPECT_TRUE(log->Contains("VQEvents: interstitialLoadedEvent"));
    engine->StepSeconds(1, kFrame);
    EXPECT_EQ(*ended, 1);
    EXPECT_TRUE(shown.empty());  // ended before the second status
    EXPECT_TRUE(log->Contains("VQEvents: Call Mock. RemoveInterstitialListener"));
    // The default of -1 tells a missing entry from a stored day. The day is stored here because an
    // interstitial loaded; a popup that merely runs out of time stores none.
    EXPECT_NE(KeystashHelper::GetInt(Facade::NAME_LAST_STARTUP_DAY, -1), -1);
    EXPECT_FALSE(Facade::isShowStartPopup());

    // The next run of the same day: the stored day says it has run.
    StartRun(std::make_unique<ListeningBridge>());
    EXPECT_FALSE(Facade::isShowStartPopup());
}

TEST_F(FacadeTest, TheStartPopupStepsThroughItsStatusesWithinItsTime) {
    StartRun(std::make_unique<ListeningBridge>());
    std::vector<std::string> shown;
    Facade::S().ChangeStatus.Subscribe([&](const std::string& text, float) { shown.push_back(text); });
    const auto ended = Count(Facade::S().EndShowStatus);
    TheFacade().SetStatusInside({"one", "two", "three"}, false);
    engine->StepSeconds(Facade::ALL_TIME + 2, 0.1);
    // The first text does not come through ChangeStatus; the event reports only the moves to the
    // second and third.
    EXPECT_EQ(shown, (std::vector<std::string>{"two", "three"}));
    EXPECT_EQ(*ended, 1);
    EXPECT_EQ(KeystashHelper::GetInt(Facade::NAME_LAST_STARTUP_DAY, -1), -1);  // no interstitial loaded
    // The popup has had its turn in this run, so the answer is no even though no day was stored.
    EXPECT_FALSE(Facade::isShowStartPopup());
}

TEST_F(FacadeTest, WithoutAListenerOrOfflineThereIsNoStartPopup) {
    StartRun();  // the mock answers no to the listener
    EXPECT_FALSE(Facade::isShowStartPopup());
    StartRun(std::make_unique<ListeningBridge>());
    // Changed after the start, with no frame stepped before the question, so the network state has
    // to be read at the time of the call.
    engine::Application::Facts().reachability = engine::NetworkReachability::NotReachable;
    EXPECT_FALSE(Facade::isShowStartPopup());
}

}  // namespace
}  // namespace ads_test
