/*
 * Checks when an animator's states end and that its behaviours hear of it. SetUp attaches one
 * recorder to the animator; the recorder keeps the game time of each end, and the test steps the
 * engine in quarter seconds and counts the entries in that list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Notes the game time of every state end it hears of.
class EndRecorder : public StateMachineBehaviour {
public:
    void OnStateExit(Animator& animator) override {
        ends.push_back(Time::time());
        // Reports the count through the animator passed in, so that reading it back from the
        // fixture's animator shows the callback was handed the right one.
        animator.SetInteger("ends", static_cast<int>(ends.size()));
    }
    std::vector<float> ends;
};

class AnimatorStatesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        animator = GameObject::Create("Bird")->AddComponent<Animator>();
        animator->AddBehaviour(recorder);
    }
    Animator* animator = nullptr;
    std::shared_ptr<EndRecorder> recorder = std::make_shared<EndRecorder>();
};

TEST_F(AnimatorStatesTest, StatesEndEveryLengthOfGameTimeWhileTheAnimatorRuns) {
    engine->StepSeconds(3, 0.25);
    EXPECT_TRUE(recorder->ends.empty()) << "no length: states never end by themselves";

    animator->stateLength = 1;
    engine->StepSeconds(2.5, 0.25);
    // With a length of 1, 2.5 s hold two ends and leave the third state about half over.
    ASSERT_EQ(recorder->ends.size(), 2u);
    EXPECT_FLOAT_EQ(recorder->ends[1] - recorder->ends[0], 1);
    EXPECT_EQ(animator->GetInteger("ends"), 2);

    Time::SetTimeScale(0);
    engine->StepSeconds(3, 0.25);
    Time::SetTimeScale(1);
    animator->SetEnabled(false);
    engine->StepSeconds(3, 0.25);
    EXPECT_EQ(recorder->ends.size(), 2u) << "held while paused or disabled";

    animator->SetEnabled(true);
    animator->EndState();
    EXPECT_EQ(recorder->ends.size(), 3u);
    // Had the time already run in the ended state carried over, about 0.5 s more would bring the
    // next end, within these 0.75 s.
    engine->StepSeconds(0.75, 0.25);
    EXPECT_EQ(recorder->ends.size(), 3u) << "an ended state starts the next with its full length";
    engine->StepSeconds(0.25, 0.25);
    EXPECT_EQ(recorder->ends.size(), 4u);
}

}  // namespace
