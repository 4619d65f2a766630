#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ResultMenuScene.h"
#include "ads/Ad.h"
#include "ads/BannerController.h"
#include "ads/VQEvents.h"
#include "foundation/CallPause.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "shell/CustomLevelLoader.h"

namespace battle_test {
namespace {

using State = NGameMenuState;
using Facade = VQEvents::VQEvents;

class GameMenuPauseTest : public ResultMenuScene {
protected:
    static void RaiseSdkPause() { Facade::S().PauseEvent.Raise(); }
    // Seconds of play (time scale 1) at 60 frames a second.
    void Play(double seconds) { engine->StepSeconds(seconds, kFrame); }
};

// Ads and the SDK pause 0.1 s of game time later and mark a forced pause; the app leaving for
// the background pauses at once; the pause buttons pause at once without a mark.
TEST_F(GameMenuPauseTest, EachPauseSourceActsByItsSwitch) {
    struct Case {
        std::string name;
        std::function<void()> raise;
        std::function<void(NGameMenu&)> setup;
        bool atOnce, delayed, marked;
    };
    const auto none = [](NGameMenu&) {};
    const Case cases[] = {
        {"sdk pause", RaiseSdkPause, none, false, true, true},
        {"banner cross", [] { Ad::CrossClicked().Raise(); }, none, false, true, true},
        {"interstitial", [] { Ad::Interstitial::Impression().Raise(); }, none, false, true, true},
        {"background", [] { engine::World::Get().SendApplicationPause(true); }, none, true, true, true},
        {"pause button", [] { CallPause::S().OnPause.Raise(); }, none, true, true, false},
        {"banner controller", [] { BannerController::S().OnPause.Raise(); }, none, true, true, false},
        {"sdk pause off", RaiseSdkPause, [](NGameMenu& m) { m.EventAppPause = false; }, false, false, false},
        {"banner cross off", [] { Ad::CrossClicked().Raise(); },
         [](NGameMenu& m) { m.BannerClickPause = false; }, false, false, false},
        {"interstitial off", [] { Ad::Interstitial::Impression().Raise(); },
         [](NGameMenu& m) { m.FullscreenShowPause = false; }, false, false, false},
        {"background off", [] { engine::World::Get().SendApplicationPause(true); },
         [](NGameMenu& m) { m.VantorAppPause = false; }, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        setupMenu = c.setup;
        OpenBattle();
        c.raise();
        EXPECT_EQ(Menu().State() == State::Pause, c.atOnce);
        Play(0.05);
        EXPECT_EQ(Menu().State() == State::Pause, c.atOnce);
        Play(0.1);
        EXPECT_EQ(Menu().State() == State::Pause, c.delayed);
        EXPECT_EQ(Menu().IsForcePaused(), c.marked);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.delayed ? 0.0f : 1.0f);
    }
}

// The mark counts game time only: it outlasts the pause and blocks further pause sources for
// 1.5 s of play after the battle resumes.
TEST_F(GameMenuPauseTest, AForcedPauseBlocksPauseSourcesFor1Point5SecondsOfPlay) {
    OpenBattle();
    RaiseSdkPause();
    Play(0.2);
    ASSERT_EQ(Menu().State(), State::Pause);
    Play(10);  // paused: the mark does not count down
    Menu().OnPlayBackButton_Click();
    Play(1.3);
    RaiseSdkPause();
    engine::World::Get().SendApplicationPause(true);
    Play(0.15);
    EXPECT_EQ(Menu().State(), State::Normal);
    Play(0.2);
    EXPECT_FALSE(Menu().IsForcePaused());
    RaiseSdkPause();
    Play(0.15);
    EXPECT_EQ(Menu().State(), State::Pause);
}

// A request made while time stands still in the shop or a pause waits, and the return to Normal
// cancels it: the shop's own stop of the clock would otherwise pause the battle on every exit.
TEST_F(GameMenuPauseTest, ARequestWhileTimeStandsStillEndsWithTheReturnToNormal) {
    struct Case {
        std::string name;
        std::function<void(NGameMenu&)> stop, run;
    };
    const Case cases[] = {
        {"in the shop", [](NGameMenu& m) { m.OnShopEnter(); }, [](NGameMenu& m) { m.GameFromShop(); }},
        {"while paused", [](NGameMenu& m) { m.OnPauseButton_Click(); },
         [](NGameMenu& m) { m.OnPlayBackButton_Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        OpenBattle();
        c.stop(Menu());
        Ad::Interstitial::Impression().Raise();
        Play(5);
        c.run(Menu());
        EXPECT_EQ(Menu().State(), State::Normal);
        Play(0.2);
        EXPECT_EQ(Menu().State(), State::Normal);
    }
}

TEST_F(GameMenuPauseTest, AutoResumeEndsAForcedPauseOnly) {
    setupMenu = [](NGameMenu& m) { m.AutoResume = true; };
    OpenBattle();
    RaiseSdkPause();
    Play(0.2);
    ASSERT_EQ(Menu().State(), State::Pause);
    Facade::S().ResumeEvent.Raise();
    EXPECT_EQ(Menu().State(), State::Normal);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);

    Menu().OnPauseButton_Click();
    Facade::S().ResumeEvent.Raise();
    EXPECT_EQ(Menu().State(), State::Pause);
}

TEST_F(GameMenuPauseTest, WithoutAutoResumeTheResumeEventChangesNothing) {
    OpenBattle();
    RaiseSdkPause();
    Play(0.2);
    Facade::S().ResumeEvent.Raise();
    EXPECT_EQ(Menu().State(), State::Pause);
}

// What the loading scene remembered: a pause request pauses the battle 0.1 s after it starts;
// the SDK's pause still on arrives as a forced pause already marked, which blocks the request.
TEST_F(GameMenuPauseTest, ThePauseFlagsOfTheLoadingSceneAreTakenOver) {
    struct Case {
        std::string name;
        bool needPause, appPause;
        State after;
        bool marked;
    };
    const Case cases[] = {
        {"pause request", true, false, State::Pause, true},
        {"sdk pause on", true, true, State::Normal, true},
        {"nothing", false, false, State::Normal, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        CustomLevelLoader::S().NeedPause = c.needPause;
        CustomLevelLoader::S().AppPause = c.appPause;
        OpenBattle();
        EXPECT_FALSE(CustomLevelLoader::S().NeedPause);
        EXPECT_EQ(Menu().State(), State::Normal);
        Play(0.15);
        EXPECT_EQ(Menu().State(), c.after);
        EXPECT_EQ(Menu().IsForcePaused(), c.marked);
    }
}

TEST_F(GameMenuPauseTest, ASecondMenuInTheSceneRemovesItself) {
    OpenBattle();
    engine::Ref<NGameMenu> first = NGameMenu::S().Instance;
    auto* second = engine::GameObject::Create("Menu2")->AddComponent<NGameMenu>();
    engine::Ref<NGameMenu> secondRef = second;
    engine->Step(kFrame);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(NGameMenu::S().Instance, first);
    CallPause::S().OnPause.Raise();
    EXPECT_EQ(first->State(), State::Pause);
}

}  // namespace
}  // namespace battle_test
