/*
 * Plays ControlAnimation steps on small objects and samples scale, size, angle and colour at
 * chosen moments. Step builds the part common to the kinds of step, and the test adds the target
 * value for its kind. Animated puts the steps on an object before it wakes, and At moves real time
 * forward to an absolute moment, so the sampled times in a test must rise. The expected values
 * follow from a 0.2 s start delay, the step's own wait (`timeOut`) and the length of its tween
 * (`timer`).
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets.h"
#include "shell/ControlAnimation.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::Vector3;
using LeanType = ControlType::LeanType;

ControlType Step(LeanType kind, float timeOut, float timer, bool loop) {
    ControlType step;
    step.leanType = kind;
    step.timeOut = timeOut;
    step.timer = timer;
    step.LoopAnim = loop;
    return step;
}

class ControlAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    // An object built as scene content: the steps are set before it wakes.
    GameObject* Animated(std::vector<ControlType> steps, bool ui = false) {
        return engine::Instantiate({"Animated", [=](GameObject& o) {
                                        if (ui)
                                            o.AddComponent<engine::RectTransform>()->sizeDelta = {100, 50};
                                        o.AddComponent<engine::Image>()->color = {1, 1, 1, 1};
                                        o.AddComponent<ControlAnimation>()->controlType = steps;
                                    }});
    }
    // Real time passes in steps of 0.05 s until `t` seconds after the start.
    void At(double t) { engine->StepSeconds(t - Time::realtimeSinceStartup(), 0.05); }
    static float ScaleX(GameObject* o) { return o->transform().localScale().x; }
};

TEST_F(ControlAnimationTest, ALoopingScaleStepWaitsGrowsWaitsAndShrinksForEver) {
    ControlType pulse = Step(LeanType::scale, 0.5f, 1, true);
    pulse.scale = {1.2f, 1.2f};
    GameObject* o = Animated({pulse});
    // 0.2 s start, 0.5 s wait, 1 s grow, 0.5 s wait, 1 s shrink, then again.
    const struct {
        double t;
        float scale;
    } timeline[] = {{0.6, 1}, {1.2, 1.1f}, {1.75, 1.2f}, {2.15, 1.2f}, {2.7, 1.1f}, {3.25, 1}, {4.25, 1.1f}};
    for (const auto& point : timeline) {
        At(point.t);
        // One 0.05 s frame moves the scale by 0.2 * 0.05 = 0.01, so the tolerance allows the tween
        // to be one frame off.
        EXPECT_NEAR(ScaleX(o), point.scale, 0.011f) << point.t;
    }
}

TEST_F(ControlAnimationTest, WaitsRunOnRealTimeAndOnlyStepsThatFollowTheTimeScaleFreeze) {
    ControlType real = Step(LeanType::scale, 0, 1, false);
    real.scale = {2, 2};
    ControlType game = Step(LeanType::alpha, 0, 1, false);
    // Steps ignore the time scale unless told otherwise, which is why the other step needs no
    // setting to run while the game is paused.
    game.IgnoreTimeScale = false;
    game.alpha = 0;
    Time::SetTimeScale(0);
    GameObject* o = Animated({real, game}, true);
    At(1.5);
    EXPECT_NEAR(ScaleX(o), 2, 1e-3f);
    // The target names x and y alone. The tween covers z as well, so depth goes to 0 instead of
    // staying at 1.
    EXPECT_EQ(o->transform().localScale().z, 0);
    EXPECT_FLOAT_EQ(o->GetComponent<engine::Image>()->color.a, 1);
    Time::SetTimeScale(1);
    At(3);
    EXPECT_FLOAT_EQ(o->GetComponent<engine::Image>()->color.a, 0);
}

TEST_F(ControlAnimationTest, AReEnabledObjectStartsOverFromWhereItIsButReturnsToItsFirstValues) {
    ControlType size = Step(LeanType::scaleAnchor, 0, 1, true);
    size.sizeDelta = {300, 150};
    // If this ease were applied, the width at 45 percent would be about 140 instead of the 190
    // expected below.
    size.easeType = engine::Ease::InQuad;  // size steps always ease linearly
    ControlType turn = Step(LeanType::eulerAngles, 0, 1, true);
    turn.eulerAngles = {0, 0, 90};
    GameObject* o = Animated({size, turn}, true);
    auto* rect = o->GetComponent<engine::RectTransform>();
    // 0.2 s start and the wait; each tween begins a frame after its wait ends.
    At(0.7);
    // At 0.7 s the tween has run 0.45 s since 0.25 s: 100 + 0.45 * 200 = 190 wide, and 0.45 * 90 =
    // 40.5 degrees. Both steps are under way together, not one after the other.
    EXPECT_NEAR(rect->sizeDelta.x, 190, 0.5f);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 40.5f, 0.5f);

    At(1);
    o->SetActive(false);  // at 250 wide and turned 67.5 degrees
    o->SetActive(true);
    // Enabling at 1 s brings the 0.2 s start and the extra frame again, so the one-second tweens
    // end at about 2.25 s.
    At(2.25);  // the turn went on from 67.5, the size from its first width
    EXPECT_NEAR(o->transform().localEulerAngles().z, 90, 1e-2f);
    EXPECT_NEAR(rect->sizeDelta.x, 300, 1e-2f);
    At(3.25);
    // The way back leads to 0 degrees, not to the 67.5 at which the object was enabled again: the
    // first values are not recorded anew.
    EXPECT_NEAR(o->transform().localEulerAngles().z, 0, 1e-2f);
    EXPECT_NEAR(rect->sizeDelta.x, 100, 1e-2f);
}

TEST_F(ControlAnimationTest, AColourStepTintsTheRendererOfAWorldObject) {
    ControlType tint = Step(LeanType::color, 0, 1, false);
    tint.color = engine::Color::Red();
    GameObject* o = engine::Instantiate({"Sail", [&](GameObject& s) {
                                             s.AddComponent<engine::SpriteRenderer>();
                                             s.AddComponent<ControlAnimation>()->controlType = {tint};
                                         }});
    At(1.5);
    EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->color, engine::Color::Red());
    // The component keeps the colour found before the tint, here the renderer's white.
    EXPECT_EQ(o->GetComponent<ControlAnimation>()->oldColor, engine::Color::White());
}

TEST_F(ControlAnimationTest, NoStepsOrAStepOfKindNoneChangeNothing) {
    GameObject* none = Animated({Step(LeanType::none, 0, 1, true)});
    GameObject* empty = Animated({});
    // Long enough for the start delay and a full one-second step, so a change would have shown by
    // now.
    At(2);
    EXPECT_EQ(none->transform().localScale(), Vector3::One());
    EXPECT_EQ(empty->transform().localScale(), Vector3::One());
}

}  // namespace
