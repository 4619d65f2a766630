/*
 * Checks how messages posted to a named game object reach its receivers. NativeMessages::Post only
 * queues a message, from C++ or from Java and from whatever thread; delivery happens inside
 * engine->Frame(), ahead of Update. The recorder on "VQEvents" notes method, text and frame
 * number, so most tests post, step frames and compare the whole list. The first frame after
 * StartEngine has number 1, which is what the expected frame numbers count from.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "MessageRecorder.h"
#include "platform/core/GameObject.h"
#include "platform/java/JavaClass.h"
#include "platform/java/NativeMessages.h"
#include "support/EngineFixture.h"
#include "support/TestJavaVm.h"

using engine::GameObject;
using engine::LogType;
using engine::NativeMessages;
using testing_support::MessageRecorder;
using Received = MessageRecorder::Received;

namespace {

class NativeMessagesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        recorder = GameObject::Create("VQEvents")->AddComponent<MessageRecorder>();
    }
    // Belongs to the game object of the current run, so a test that starts the engine again must
    // use a new recorder.
    MessageRecorder* recorder = nullptr;
};

// Notes the frame's Update, to see that messages come before it.
class UpdateProbe : public engine::Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(NativeMessagesTest, DeliversInOrderAtTheNextNativeStageBeforeUpdate) {
    auto* probe = GameObject::Create("Probe")->AddComponent<UpdateProbe>();
    // Frame 1 runs first so that updates stands at 1. The messages then arrive in frame 2, and
    // seeing 1 rather than 2 proves that they came before its Update.
    engine->Frame();
    NativeMessages::Post("VQEvents", "onAdEvent", "first");
    NativeMessages::Post("VQEvents", "onInternetConnection", "true");
    NativeMessages::Post("VQEvents", "onAdEvent", "third");
    // No update count can be -1, so the check below also fails if the callback never ran.
    int updatesWhenDelivered = -1;
    recorder->onReceive = [&](std::string_view) { updatesWhenDelivered = probe->updates; };
    engine->Frame();
    EXPECT_EQ(recorder->received, (std::vector<Received>{{"onAdEvent", "first", 2},
                                                         {"onInternetConnection", "true", 2},
                                                         {"onAdEvent", "third", 2}}));
    EXPECT_EQ(updatesWhenDelivered, 1);  // the second frame's Update had not run yet
}

TEST_F(NativeMessagesTest, DelayCountsFramesAfterTheNextStage) {
    // The next stage is in frame 1, so a delay of 2 means frame 1 + 2 = 3. A negative delay counts
    // as none. Messages due in the same frame keep the order in which they were posted, even with
    // others between them.
    NativeMessages::Post("VQEvents", "later", "2", 2);
    NativeMessages::Post("VQEvents", "now", "0");
    NativeMessages::Post("VQEvents", "alsoLater", "2", 2);
    NativeMessages::Post("VQEvents", "negative", "-1", -1);
    engine->StepFrames(4);
    EXPECT_EQ(recorder->received,
              (std::vector<Received>{
                  {"now", "0", 1}, {"negative", "-1", 1}, {"later", "2", 3}, {"alsoLater", "2", 3}}));
}

TEST_F(NativeMessagesTest, WhatAReceiverPostsArrivesInTheNextFrame) {
    // The answer has to wait for frame 2. If it were delivered in the same stage, a receiver that
    // answers itself would never let the frame end.
    recorder->onReceive = [](std::string_view method) {
        if (method == "ping") NativeMessages::Post("VQEvents", "pong", "");
    };
    NativeMessages::Post("VQEvents", "ping", "");
    engine->StepFrames(2);
    EXPECT_EQ(recorder->received, (std::vector<Received>{{"ping", "", 1}, {"pong", "", 2}}));
}

TEST_F(NativeMessagesTest, EveryReceiverOfTheObjectGetsTheMessage) {
    auto* second = recorder->gameObject().AddComponent<MessageRecorder>();
    // The second recorder refuses onAdEvent by returning false. One receiver that accepts is
    // enough, so no warning is logged.
    second->known = {"other"};
    NativeMessages::Post("VQEvents", "onAdEvent", "x");
    engine->Frame();
    EXPECT_EQ(recorder->received.size(), 1u);
    EXPECT_TRUE(second->received.empty());
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(NativeMessagesTest, MissingObjectAndUnknownMethodAreWarnings) {
    recorder->known = {"onAdEvent"};
    // An inactive object counts as missing, even though it exists and has a receiver.
    GameObject::Create("Hidden")->AddComponent<MessageRecorder>()->gameObject().SetActive(false);
    NativeMessages::Post("Nobody", "onAdEvent", "x");
    NativeMessages::Post("Hidden", "onAdEvent", "x");
    NativeMessages::Post("VQEvents", "onSomething", "x");
    // Posted last to show that the three failures before it do not stop the queue.
    NativeMessages::Post("VQEvents", "onAdEvent", "delivered");
    engine->Frame();
    EXPECT_TRUE(log->Contains(LogType::Warning, "Native message onAdEvent to a missing object: Nobody"));
    EXPECT_TRUE(log->Contains(LogType::Warning, "Native message onAdEvent to a missing object: Hidden"));
    EXPECT_TRUE(log->Contains(LogType::Warning, "Native message onSomething unknown to VQEvents"));
    EXPECT_EQ(recorder->received, (std::vector<Received>{{"onAdEvent", "delivered", 1}}));
}

TEST_F(NativeMessagesTest, ThrowingReceiverIsLoggedAndDeliveryGoesOn) {
    NativeMessages::Post("VQEvents", "Throw", "");
    NativeMessages::Post("VQEvents", "after", "");
    engine->Frame();
    EXPECT_TRUE(log->Contains(LogType::Exception, "receiver failed"));
    // The recorder throws before it stores anything, so only "after" is in the list.
    EXPECT_EQ(recorder->received, (std::vector<Received>{{"after", "", 1}}));
}

TEST_F(NativeMessagesTest, MessagesLeftByAnEarlierRunAreDropped) {
    // Two kinds of leftovers: this one has passed a stage and still waits for its delay, while the
    // one posted after the frame has not met a stage yet.
    NativeMessages::Post("VQEvents", "delayed", "", 5);
    engine->Frame();
    NativeMessages::Post("VQEvents", "undelivered", "");
    StartEngine();
    auto* fresh = GameObject::Create("VQEvents")->AddComponent<MessageRecorder>();
    // The new object has the same name, so a surviving message would find it. Eight frames are
    // more than the delay of 5 needs.
    engine->StepFrames(8);
    EXPECT_TRUE(fresh->received.empty());
}

TEST_F(NativeMessagesTest, PostsFromOtherThreadsArriveInTheirOrder) {
    constexpr int kPerThread = 200;
    std::vector<std::thread> posters;
    for (const char* name : {"a", "b"})
        posters.emplace_back([name] {
            // The text is the running number within its thread, which lets the order be checked
            // afterwards.
            for (int i = 0; i < kPerThread; ++i) NativeMessages::Post("VQEvents", name, std::to_string(i));
        });
    // Frames run while both threads are still posting. The joins then make sure that every post is
    // done, and the last frame collects what remains.
    for (int frame = 0; frame < 20; ++frame) engine->Frame();
    for (auto& poster : posters) poster.join();
    engine->Frame();
    std::vector<int> next = {0, 0};
    for (const auto& message : recorder->received) {
        // Only the order within each thread is promised, so each method name has its own counter
        // and the two may interleave freely.
        int& expected = next[message.method == "a" ? 0 : 1];
        EXPECT_EQ(message.text, std::to_string(expected));
        ++expected;
    }
    EXPECT_EQ(next, (std::vector<int>{kPerThread, kPerThread}));
}

TEST_F(NativeMessagesTest, JavaPostsDuringAStaticCall) {
    const auto probe = testing_support::TestJavaVm::Class("navalbattle.test.JavaProbe");
    const auto posted =
        probe.CallStaticVoid("post", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                             {"VQEvents", "onShareHandler", "\xF0\x9F\x9A\xA2 shared", 1});
    ASSERT_TRUE(posted.ok()) << *posted.error;
    // Posted with a delay of 1, so frame 1 must stay empty and frame 2 delivers.
    engine->Frame();
    EXPECT_TRUE(recorder->received.empty());
    engine->Frame();
    EXPECT_EQ(recorder->received, (std::vector<Received>{{"onShareHandler", "\xF0\x9F\x9A\xA2 shared", 2}}));
}

}  // namespace
