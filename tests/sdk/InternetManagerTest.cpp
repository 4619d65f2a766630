/*
 * Checks InternetManager's two ways of finding out whether the device is online: fetching a page
 * itself, here from a local HTTP server, or waiting for the native Internet events. Requests
 * record their callbacks in answers, the server counts its visits in hits, and together they show
 * whether a result came from a real check or from the remembered one. Two clocks are in play: the
 * device clock, moved by Later(), rules the delay between checks, while fetches run in real time
 * and need engine steps to deliver their answer.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ads/Internet.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Application.h"
#include "platform/system/DeviceClock.h"
#include "sdk/InternetManager.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

namespace {

using namespace std::chrono_literals;
using Answers = std::vector<std::string>;

// The connectivity check on a device whose clock the test moves, against a page server on
// 127.0.0.1 that counts its requests.
class InternetManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& routes = server.Routes();
        routes.Get("/ok", [this](const httplib::Request&, httplib::Response& res) { Serve(res, 200, "ok"); });
        routes.Get("/empty",
                   [this](const httplib::Request&, httplib::Response& res) { Serve(res, 200, ""); });
        routes.Get("/400",
                   [this](const httplib::Request&, httplib::Response& res) { Serve(res, 400, "bad"); });
        routes.Get("/502",
                   [this](const httplib::Request&, httplib::Response& res) { Serve(res, 502, "gateway"); });
        routes.Get("/404",
                   [this](const httplib::Request&, httplib::Response& res) { Serve(res, 404, "missing"); });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Longer than the one second load limit the test sets, so this answer comes too late.
            server.Sleep(1500ms);
            Serve(res, 200, "late");
        });
        server.Start();
        StartEngine();
        // Reads the member at each call, so Later() takes effect at once. It must follow
        // StartEngine and precede the first request, which uses the device clock.
        engine::DeviceClock::SetSource([this] { return now; });
        manager = InternetManager::Instance();
    }

    void Serve(httplib::Response& res, int status, const std::string& body) {
        // The handlers run on the server's threads while the test reads the count, hence the
        // atomic.
        ++hits;
        res.status = status;
        res.set_content(body, "text/html");
    }

    // A page-fetching manager aimed at a path of the server.
    void FetchFrom(const std::string& path) {
        // False makes the manager fetch the page itself; with the default, true, it waits for the
        // native events.
        manager->SetIsCustomCodeInternetChecker(false);
        manager->SetURL(server.Url(path));
    }

    void Request() {
        // With three callbacks the order is impression, success, fail; a single callback is the
        // success one.
        manager->InternetRequest([this] { answers.push_back("impression"); },
                                 [this] { answers.push_back("success"); },
                                 [this] { answers.push_back("fail"); });
    }

    // Steps frames until the number of answers grows past `count` or 5 s of real time pass.
    void AwaitAnswers(std::size_t count) {
        // Measured in real time, as the device clock stands still unless a test moves it. The
        // deadline ends the wait when an answer is missing, and the comparison after it then
        // fails.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (answers.size() < count && std::chrono::steady_clock::now() < deadline) {
            engine->Step(1.0 / 60);
            // Gives the server and the fetch real time to proceed between engine steps.
            std::this_thread::sleep_for(1ms);
        }
    }

    void Later(std::chrono::seconds s) { now += s; }

    engine::test::TestHttpServer server;
    std::atomic<int> hits = 0;
    std::chrono::system_clock::time_point now = std::chrono::sys_days{std::chrono::year{2024} / 5 / 14} + 10h;
    InternetManager* manager = nullptr;
    Answers answers;
};

TEST_F(InternetManagerTest, ThePageFetchIsPositiveOnlyForANonEmptyAnswerInTime) {
    manager->SetMaxLoadTime(1);
    struct Case {
        const char* path;
        const char* answer;
    };
    // The final /ok shows that a check works again after one that ran out of time.
    const Case cases[] = {
        {"/ok", "success"}, {"/empty", "fail"}, {"/400", "fail"},   {"/502", "fail"},
        {"/404", "fail"},   {"/slow", "fail"},  {"/ok", "success"},
    };
    for (const Case& c : cases) {
        FetchFrom(c.path);
        answers.clear();
        // Longer than the delay between checks; otherwise the previous path's remembered result
        // would answer.
        Later(11s);
        Request();
        AwaitAnswers(2);
        EXPECT_EQ(answers, (Answers{"impression", c.answer})) << c.path;
        // The std::string makes this a comparison of text; two char pointers would compare
        // addresses.
        EXPECT_EQ(manager->isConnected, c.answer == std::string("success")) << c.path;
    }
}

TEST_F(InternetManagerTest, WithinTheDelayTheLastResultAnswersAtOnceAndAfterItANewCheckRuns) {
    FetchFrom("/ok");
    Request();
    AwaitAnswers(2);
    ASSERT_EQ(answers, (Answers{"impression", "success"}));

    Later(3s);
    answers.clear();
    Request();
    // Compared without stepping the engine, which is what proves that no fetch was waited for.
    EXPECT_EQ(answers, (Answers{"impression", "success"}));  // at once, from the cache
    EXPECT_EQ(hits, 1);

    // 3 s and 8 s add up to 11: the delay counts from the real check, and the cached answer in
    // between did not restart it.
    Later(8s);  // 11 s after the real check
    answers.clear();
    FetchFrom("/empty");
    Request();
    // The impression comes at once but the result does not, so a real check is under way.
    EXPECT_EQ(answers, Answers{"impression"});
    AwaitAnswers(2);
    EXPECT_EQ(answers, (Answers{"impression", "fail"}));
    EXPECT_EQ(hits, 2);

    Later(3s);  // a negative result answers at once too
    answers.clear();
    Request();
    EXPECT_EQ(answers, (Answers{"impression", "fail"}));
    EXPECT_EQ(hits, 2);
}

TEST_F(InternetManagerTest, ByDefaultTheNativeSdkChecksAndItsAnswersReachTheCaller) {
    EXPECT_TRUE(manager->GetIsCustomCodeInternetChecker());
    EXPECT_EQ(manager->GetURL(),
              std::string(InternetManager::kDefaultHost) + "/admin/files/check_connection.html");
    Request();
    engine->StepFrames(3);
    EXPECT_EQ(answers, Answers{"impression"});  // waiting for the native answer
    // The native answer reaches the caller directly, without another frame.
    Internet::OnSucceededEvent();
    EXPECT_EQ(answers, (Answers{"impression", "success"}));
    EXPECT_TRUE(manager->isConnected);

    Later(11s);
    answers.clear();
    Request();
    Internet::OnNotEstablishedEvent();
    EXPECT_EQ(answers, (Answers{"impression", "fail"}));
    EXPECT_FALSE(manager->isConnected);
    // The native way must not touch the page server.
    EXPECT_EQ(hits, 0);
}

TEST_F(InternetManagerTest, FetchingItselfTheManagerIgnoresTheNativeAnswers) {
    FetchFrom("/ok");
    // Ignored, since the manager is set to fetch by itself; the same holds for the negative answer
    // after the fetch.
    Internet::OnSucceededEvent();
    EXPECT_FALSE(manager->isConnected);
    Request();
    AwaitAnswers(2);
    Internet::OnNotEstablishedEvent();
    EXPECT_EQ(answers, (Answers{"impression", "success"}));
    EXPECT_TRUE(manager->isConnected);
}

TEST_F(InternetManagerTest, ARequestWhileACheckIsPendingHearsOneAnswer) {
    Request();  // a real check, pending
    // Still within the delay, so the next request starts no second check.
    Later(3s);
    answers.clear();
    Request();  // no result yet: it fails at once
    EXPECT_EQ(answers, (Answers{"impression", "fail"}));
    Internet::OnSucceededEvent();  // the pending check's answer reaches nobody
    EXPECT_EQ(answers, (Answers{"impression", "fail"}));
    // The late answer calls no callback but still updates the state.
    EXPECT_TRUE(manager->isConnected);
}

TEST_F(InternetManagerTest, WithoutANetworkItFailsAtOnceWithoutARequest) {
    FetchFrom("/ok");
    engine::Application::Facts().reachability = engine::NetworkReachability::NotReachable;
    Request();
    EXPECT_EQ(answers, (Answers{"impression", "fail"}));
    // Gives a fetch started by mistake the chance to show up in hits.
    engine->StepFrames(5);
    EXPECT_EQ(hits, 0);

    // A direct page fetch skips the network test and the delay.
    manager->CheckInternetConnection();
    // The direct check takes no callbacks, so the state itself is polled, with a limit in real
    // time.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!manager->isConnected && std::chrono::steady_clock::now() < deadline) engine->Step(1.0 / 60);
    EXPECT_TRUE(manager->isConnected);
    EXPECT_EQ(hits, 1);
}

TEST_F(InternetManagerTest, MissingCallbacksAreSkippedAndEachRunsOnce) {
    FetchFrom("/ok");
    int successes = 0;
    manager->InternetRequest([&] { ++successes; });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (successes == 0 && std::chrono::steady_clock::now() < deadline) engine->Step(1.0 / 60);
    EXPECT_EQ(successes, 1);
    manager->InternetAvailable();  // an answer without a pending request calls nothing
    EXPECT_EQ(successes, 1);
    Later(3s);
    // Within the delay the remembered success answers at once, and the null fail callback does no
    // harm.
    manager->InternetRequest([&] { ++successes; }, nullptr);
    EXPECT_EQ(successes, 2);
    engine::Application::Facts().reachability = engine::NetworkReachability::NotReachable;
    manager->InternetRequest([&] { ++successes; });  // fails, with no fail callback to call
    EXPECT_EQ(successes, 2);
}

TEST_F(InternetManagerTest, OneManagerLivesForTheRunAndLaterCopiesDestroyThemselves) {
    EXPECT_EQ(manager->gameObject().name(), "InternetManager");
    EXPECT_EQ(InternetManager::Instance(), manager);
    // A Ref, so that the copy's destruction can be observed after the frame.
    engine::Ref<engine::GameObject> copy = engine::GameObject::Create("Copy");
    copy->AddComponent<InternetManager>();
    engine->StepFrames(1);
    EXPECT_FALSE(copy);

    engine::SceneManager::SetBuildList({{"first", [] {}}, {"second", [] {}}});
    engine::SceneManager::LoadScene("second");
    engine->StepFrames(1);
    // The same pointer after the load: the manager is kept across scenes.
    EXPECT_EQ(InternetManager::Instance(), manager);
}

TEST_F(InternetManagerTest, InstanceTakesAManagerAlreadyInTheScene) {
    // Starts the engine anew, which leaves the manager made in SetUp behind; its pointer must not
    // be used in this test.
    StartEngine();
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<InternetManager>();
    EXPECT_EQ(InternetManager::Instance(), placed);
    // Instance names the object it creates "InternetManager", so finding none shows that it
    // adopted the placed one.
    EXPECT_FALSE(engine::GameObject::Find("InternetManager"));
}

}  // namespace
