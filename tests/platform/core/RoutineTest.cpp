/*
 * Checks when coroutines and delayed calls run relative to the frame, and what ends them. The
 * coroutine tests start Mark, which writes one entry before its wait and one after, so the shared
 * list shows whether and in what order waits resumed. Delayed calls are measured with a counter
 * instead. Time advances by the steps a test asks for, so the expected entries and counts can be
 * worked out beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Component {};

// The parameters are taken by value because the coroutine outlives the call that makes it: its
// frame keeps its own list pointer, wait function and label. The wait comes as a function, so that
// it is made when the routine reaches it and not when the test sets it up.
Routine Mark(std::shared_ptr<std::vector<std::string>> out, std::function<detail::WaitAwaiter()> wait,
             std::string label) {
    out->push_back(label + ":begin");
    co_await wait();
    out->push_back(label + ":end");
}

class RoutineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    // Shared ownership keeps the list valid for a routine that is still suspended when the test
    // ends.
    std::shared_ptr<std::vector<std::string>> out = std::make_shared<std::vector<std::string>>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndResumesNextFrame) {
    host->StartCoroutine(Mark(out, [] { return NextFrame(); }, "a"));
    EXPECT_EQ(*out, (std::vector<std::string>{"a:begin"}));
    engine->Step(0.01);
    EXPECT_EQ(*out, (std::vector<std::string>{"a:begin", "a:end"}));
}

// Starts one routine in its first Update.
class StartsInUpdate : public Component {
public:
    std::function<Routine()> routine;
    void Update() override {
        // The member is emptied before the call, so later Updates start nothing more. The function
        // taken out of it lives until the end of the statement, long enough to make the Routine.
        if (routine) StartCoroutine(std::exchange(routine, nullptr)());
    }
};

TEST_F(RoutineTest, AWaitSetDuringUpdateNeverResumesInThatFramesPass) {
    // Nothing but the frame rule holds these waits back: zero seconds have already passed and the
    // condition is already true. If the same frame's pass looked at them, the second entry would
    // come one Step early.
    const std::pair<const char*, std::function<detail::WaitAwaiter()>> waits[] = {
        {"next frame", [] { return NextFrame(); }},
        {"zero scaled seconds", [] { return Seconds(0); }},
        {"zero real seconds", [] { return RealSeconds(0); }},
        {"condition already true", [] { return Until([] { return true; }); }},
    };
    for (const auto& [label, wait] : waits) {
        out->clear();
        auto* starter = GameObject::Create(label)->AddComponent<StartsInUpdate>();
        // The loop's bindings are copied into captures because the lambda runs later, inside Step.
        // Mark copies them again into its own frame, so the routine does not depend on the lambda
        // afterwards.
        starter->routine = [this, wait = wait, label = label] { return Mark(out, wait, label); };
        engine->Step(0.01);
        EXPECT_EQ(out->size(), 1u) << label;
        engine->Step(0.01);
        EXPECT_EQ(out->size(), 2u) << label;
    }
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroRealWaitsRunOn) {
    Time::SetTimeScale(0);
    host->StartCoroutine(Mark(out, [] { return Seconds(1); }, "scaled"));
    host->StartCoroutine(Mark(out, [] { return RealSeconds(1); }, "real"));
    // Three real seconds pass but no scaled ones, so the scaled wait still has its whole second to
    // go when the scale returns to 1. The 1.05 seconds stepped then cover it with a little to
    // spare.
    engine->StepSeconds(3);
    EXPECT_EQ(*out, (std::vector<std::string>{"scaled:begin", "real:begin", "real:end"}));
    Time::SetTimeScale(1);
    engine->StepSeconds(1.05);
    EXPECT_EQ(out->back(), "scaled:end");
}

TEST_F(RoutineTest, ConditionOperationAndNestedRoutines) {
    bool flag = false;
    // The condition refers to the local flag, so the routine has to end before this function does;
    // it ends in the first frame after flag turns true.
    host->StartCoroutine(Mark(out, [&] { return Until([&] { return flag; }); }, "until"));
    engine->StepFrames(3);
    EXPECT_EQ(out->size(), 1u);
    flag = true;
    engine->Step(0.01);
    EXPECT_EQ(out->back(), "until:end");

    // Awaiting a Routine holds outer back until inner has run to its end. The list is a parameter
    // and not a capture, because captures live in the lambda object and not in the coroutine's
    // frame.
    auto outer = [](std::shared_ptr<std::vector<std::string>> o) -> Routine {
        o->push_back("outer:begin");
        co_await Mark(o, [] { return Seconds(0.5); }, "inner");
        o->push_back("outer:end");
    };
    out->clear();
    host->StartCoroutine(outer(out));
    engine->StepSeconds(0.6);
    EXPECT_EQ(*out, (std::vector<std::string>{"outer:begin", "inner:begin", "inner:end", "outer:end"}));
}

TEST_F(RoutineTest, KilledWhenTheOwnerIsDisabledOrDestroyed) {
    host->StartCoroutine(Mark(out, [] { return Seconds(0.1); }, "a"));
    host->SetEnabled(false);
    // Enabling the host again does not bring the routine back: half a second goes well past its
    // 0.1, and the end entry is still missing.
    host->SetEnabled(true);
    engine->StepSeconds(0.5);
    EXPECT_EQ(out->size(), 1u);

    host->StartCoroutine(Mark(out, [] { return Seconds(0.1); }, "b"));
    // After the next step host must not be used again. The list can still be read, since the
    // fixture shares it.
    Destroy(&host->gameObject());
    engine->StepSeconds(0.5);
    EXPECT_EQ(out->back(), "b:begin");
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    host->StartCoroutine(failing());
    // This routine runs on the same host as the failing one, so its end entry shows that the
    // exception neither got out of the step nor stopped its neighbour.
    host->StartCoroutine(Mark(out, [] { return Seconds(0.1); }, "other"));
    engine->StepSeconds(0.2);
    EXPECT_TRUE(log->Contains(LogType::Exception, "boom"));
    EXPECT_EQ(out->back(), "other:end");
}

TEST_F(RoutineTest, InvokeRepeatingAndCancel) {
    int calls = 0;
    // Adding 100 for the single call and 1 for a repeat keeps the two apart in one number: 105 is
    // one single call and five repeats.
    host->Invoke([&] { calls += 100; }, 0.5f);
    host->InvokeRepeating([&] { ++calls; }, 0.1f, 0.2f);
    EXPECT_TRUE(host->IsInvoking());
    engine->StepSeconds(1.0);  // repeats at 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(calls, 105);
    host->StopAllCoroutines();  // does not touch delayed calls
    // The next repeat is due at 1.1, within these 0.2 seconds, which makes 106.
    engine->StepSeconds(0.2);
    EXPECT_EQ(calls, 106);
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    engine->StepSeconds(1.0);
    EXPECT_EQ(calls, 106);
}

// Repeats keep the schedule delay, delay + rate, delay + 2 rate, ... in scaled time: each runs in
// the first frame at or after its time, several in one frame when the rate is shorter than a
// frame; a rate of 0 repeats once a frame.
TEST_F(RoutineTest, InvokeRepeatingKeepsItsScheduleWithoutDrift) {
    struct Case {
        float delay, rate;
        double fps;
        int expected;  // over 10 seconds
    };
    // With a rate above 0, expected is the whole part of (10 - delay) / rate, plus 1 for the call
    // at delay itself: 9.7 / 0.07 gives 138, so 139. If each repeat were timed from the frame that
    // ran the last, 0.07 would stretch to 5 frames of 1/60 and the count would fall to about 117.
    // With a rate of 0 it is the frames after the delay: 9 seconds at 30 fps are 270.
    const Case cases[] = {
        {0.1f, 0.1f, 60, 100},  {0.1f, 0.1f, 30, 100}, {0.3f, 0.07f, 60, 139}, {0, 0.005f, 60, 2001},
        {0.5f, 0.25f, 144, 39}, {0, 0, 60, 600},       {1, 0, 30, 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "delay " << c.delay << ", rate " << c.rate << ", " << c.fps << " fps");
        StartEngine();
        auto* invoker = GameObject::Create("invoker")->AddComponent<Host>();
        int calls = 0;
        // The callback refers to this iteration's counter, so it must not run once the iteration
        // is over.
        invoker->InvokeRepeating([&] { ++calls; }, c.delay, c.rate);
        engine->StepSeconds(10, 1 / c.fps);
        // The tolerance of 1 covers a call due right at the edge, such as the hundredth at 10.0,
        // which rounding can push to either side.
        EXPECT_NEAR(calls, c.expected, 1);
    }
}

TEST_F(RoutineTest, ARepeatThatCancelsEndsTheCallsDueInTheSameFrame) {
    int calls = 0;
    host->InvokeRepeating(
        [&] {
            // Cancelling from inside the callback works while the calls due in this frame are
            // still being run, so the remaining 14 are dropped.
            if (++calls == 3) host->CancelInvoke();
        },
        0, 0.001f);
    engine->Step(1.0 / 60);  // 17 calls are due
    EXPECT_EQ(calls, 3);
    engine->StepFrames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
    struct Order : Component {
        std::shared_ptr<std::vector<std::string>> out;
        void LateUpdate() override { out->push_back("late"); }
    };
    // The list has to be handed over before the next Step, as LateUpdate writes through the
    // pointer without a check.
    host->gameObject().AddComponent<Order>()->out = out;
    host->StartCoroutine(Mark(out, [] { return EndOfFrame(); }, "eof"));
    engine->Step(0.01);
    EXPECT_EQ(*out, (std::vector<std::string>{"eof:begin", "late", "eof:end"}));
    out->clear();
    host->StartCoroutine(Mark(out, [] { return FixedStep(); }, "fixed"));
    engine->Step(0.005);  // no fixed step in this frame
    EXPECT_EQ(out->back(), "late");
    engine->Step(0.02);
    // LateUpdate writes in this frame too, so the end entry is looked for anywhere in the list and
    // not just at its back.
    EXPECT_NE(std::find(out->begin(), out->end(), "fixed:end"), out->end());
}

}  // namespace
