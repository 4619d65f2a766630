/*
 * Checks tweens on a stepped engine: when values arrive, which clock moves them, and what ends
 * them with or without the completion call. Track starts a tween on the target whose two callbacks
 * fill values and completions, and the tests read these after stepping frames. A running tween
 * delivers one value a frame, so the number of values tells how many frames it was stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class TweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        target = GameObject::Create("target");
    }
    // With a range of 10 to 20 a recorded value reads as 10 + 10 * factor.
    TweenId Track(float duration, TweenSettings settings = {}) {
        return Tween::Value(
            *target, 10.0f, 20.0f, duration, settings, [this](float v) { values.push_back(v); },
            [this] { ++completions; });
    }
    GameObject* target = nullptr;
    std::vector<float> values;
    int completions = 0;
};

TEST_F(TweenTest, MovesTheValueFromTheNextFrameAndCompletesOnceAtTheEnd) {
    Track(1, {Ease::InQuad, false});
    EXPECT_TRUE(values.empty());
    engine->StepSeconds(0.5, 0.25);  // two frames
    ASSERT_EQ(values.size(), 2u);
    // InQuad squares the progress: 10 + 10 * 0.25^2 = 10.625 after one frame, 10 + 10 * 0.5^2 =
    // 12.5 after two.
    EXPECT_FLOAT_EQ(values[0], 10.625f);
    EXPECT_FLOAT_EQ(values[1], 12.5f);
    // Four more frames where the tween needs two; the spare ones must add neither a value nor a
    // second completion.
    engine->StepSeconds(1, 0.25);
    EXPECT_FLOAT_EQ(values.back(), 20.0f);
    EXPECT_EQ(values.size(), 4u);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(*target));
}

TEST_F(TweenTest, GameTimeTweensStandStillAtTimeScaleZeroAndRealTimeOnesGoOn) {
    Time::SetTimeScale(0);
    Track(1, {Ease::Linear, false});
    std::vector<Vector2> real;
    Tween::Value(*target, Vector2{0, 0}, Vector2{2, 4}, 1, {Ease::Linear, true},
                 [&](Vector2 v) { real.push_back(v); });
    engine->StepSeconds(0.5, 0.25);
    // The halted tween still reports its start value, while the real-time one is halfway from {0,
    // 0} to {2, 4}.
    EXPECT_FLOAT_EQ(values.back(), 10.0f);
    EXPECT_EQ(real.back(), (Vector2{1, 2}));
}

TEST_F(TweenTest, CancellingTheObjectsTweensOrADestroyedObjectEndsThemWithoutCompletion) {
    Track(1);
    const TweenId kept = Tween::Value(*GameObject::Create("other"), 0.0f, 1.0f, 1, {}, [](float) {});
    engine->Step(0.25);
    Tween::Cancel(*target);
    engine->Step(0.25);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_FALSE(Tween::IsTweening(*target));
    EXPECT_TRUE(Tween::IsTweening(*GameObject::Find("other")));

    Track(1);
    Destroy(target);  // at the end of the next frame, which still steps it once
    engine->StepFrames(3);
    // One value from before the cancel and one from the target's last frame; the two frames after
    // that add none.
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(completions, 0);
    Tween::Cancel(kept);
    EXPECT_FALSE(Tween::IsTweening(*GameObject::Find("other")));
}

TEST_F(TweenTest, AZeroDurationEndsAtItsFirstStepAndACompletionMayStartTheNextTween) {
    Tween::Value(
        *target, 0.0f, 1.0f, 0, {}, [this](float v) { values.push_back(v); },
        [this] { Tween::Value(*target, 1.0f, 0.0f, 0, {}, [this](float v) { values.push_back(v); }); });
    engine->Step(0.1);
    EXPECT_EQ(values, (std::vector<float>{1}));
    // The tween begun by the completion waits for this next frame, so a chain of zero-length
    // tweens takes one step for each.
    engine->Step(0.1);
    EXPECT_EQ(values, (std::vector<float>{1, 0}));
}

}  // namespace
