/*
 * Runs WebRequest against a local HTTP server and a temp folder, and checks result, status, text,
 * error and callbacks. Each entry in the outcome table builds a request from the fixture and is
 * run twice, once sent and polled and once blocking, so both ways must end alike. The single tests
 * cover a removed working folder, the headers sent, time limits, overlapping requests and the end
 * of a run. Requests that are sent without blocking progress through WebRequests::Poll, and
 * RunState::Reset marks off one run from the next.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include "platform/core/RunState.h"
#include "support/TempDir.h"
#include "platform/net/WebRequest.h"
#include "platform/net/WebRequests.h"
#include "support/TestHttpServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Polls the way the frame loop does, giving up after a while so a fault fails instead of hanging.
template <class Condition>
void PollUntil(Condition done) {
    // Reaching the deadline returns without a report, so callers have to check the outcome
    // themselves. The steady clock keeps the wait free of system clock changes.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        WebRequests::Poll();
        std::this_thread::sleep_for(1ms);
    }
}

class WebRequestTest : public ::testing::Test {
  public:
    std::string Http(std::string_view path) const { return server_.Url(path); }
    std::string FileUrl(std::string_view name) const { return folder_.FileUrl(name); }
    std::string FilePath(std::string_view name) const { return (folder_.path() / name).string(); }
    // The server is started just to obtain a port and is destroyed on return, so the URL points at
    // a port it no longer serves.
    static std::string ClosedPortUrl() {
        test::TestHttpServer closed;
        closed.Start();
        return closed.Url("/");
    }

  protected:
    WebRequestTest() {
        // Starts from a new run, so nothing left by an earlier test is still in flight.
        RunState::Reset();
        auto& routes = server_.Routes();
        // Returns the token both as header and as body, so one request shows that headers travel
        // in both directions.
        routes.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Echo", req.get_header_value("X-Token"));
            res.set_content(req.get_header_value("X-Token"), "text/plain");
        });
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        routes.Post("/headers", [](const httplib::Request& req, httplib::Response& res) {
            std::string names;
            // Skips the REMOTE_ and LOCAL_ entries, which the server library adds itself and the
            // client never sent.
            for (const auto& [name, value] : req.headers)
                if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) names += name + ";";
            res.set_content(names + std::to_string(req.body.size()), "text/plain");
        });
        routes.Get("/moved",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // The number is the delay in milliseconds and also the body, which lets replies be told
        // apart.
        routes.Get(R"(/delay/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            server_.Sleep(std::chrono::milliseconds(std::stoi(req.matches[1])));
            res.set_content(req.matches[1], "text/plain");
        });
        routes.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
        });
        // A body without an announced length that goes on until the client hangs up.
        routes.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // The provider never marks the body as done, so it is called again until a write fails
            // and its false result ends the response.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string piece(16 * 1024, 'x');
                return sink.write(piece.data(), piece.size());
            });
        });
        // The routes are in place before the server starts taking requests.
        server_.Start();
        // The space in the name makes the file URL cases depend on percent-encoding.
        folder_.Write("level 1.txt", "packaged");
    }
    // Ends the run first, so curl lets go of its connections before the server stops.
    ~WebRequestTest() override { RunState::Reset(); }

    testing_support::TempDir folder_;
    test::TestHttpServer server_;
};

// Poll sends and then polls until done, while Blocking waits inside SendBlocking.
enum class Delivery { Poll, Blocking };

// One expected ending. The request comes from a function, as its URL needs the port and folder of
// a fixture that does not exist yet when the table is built.
struct Outcome {
    const char* name;
    std::function<std::shared_ptr<WebRequest>(const WebRequestTest&)> make;
    WebRequestResult result;
    // The HTTP status, or 0 where no complete HTTP reply was taken, as for files, refused
    // connections and time-outs.
    long code;
    std::string text;
    std::string errorPart;  // empty: no error expected
    // The expected X-Echo response header, empty where the reply has none.
    std::string echoHeader;
};

const Outcome kOutcomes[] = {
    {"GetSendsHeaders",
     [](const WebRequestTest& t) {
         auto r = WebRequest::Get(t.Http("/echo"));
         r->SetRequestHeader("X-Token", "abc");
         return r;
     },
     WebRequestResult::Success, 200, "abc", "", "abc"},
    {"PostSendsBodyAndContentType",
     [](const WebRequestTest& t) {
         return WebRequest::Post(t.Http("/echo"), R"({"shots":3})", "application/json");
     },
     WebRequestResult::Success, 200, R"(application/json|{"shots":3})", "", ""},
    {"FollowsRedirects",
     [](const WebRequestTest& t) {
         // The redirect leads to /echo, so the token comes back only if the header is sent again
         // with the second request.
         auto r = WebRequest::Get(t.Http("/moved"));
         r->SetRequestHeader("X-Token", "after redirect");
         return r;
     },
     WebRequestResult::Success, 200, "after redirect", "", "after redirect"},
    {"NotFoundIsProtocolError", [](const WebRequestTest& t) { return WebRequest::Get(t.Http("/missing")); },
     WebRequestResult::ProtocolError, 404, "no such page", "404", ""},
    {"RefusedIsConnectionError",
     [](const WebRequestTest&) { return WebRequest::Get(WebRequestTest::ClosedPortUrl()); },
     WebRequestResult::ConnectionError, 0, "", "connect", ""},
    {"TimeOutIsConnectionError",
     [](const WebRequestTest& t) {
         // The reply takes 2 s, well past the limit of 0.3 s.
         auto r = WebRequest::Get(t.Http("/delay/2000"));
         r->SetTimeout(0.3);
         return r;
     },
     WebRequestResult::ConnectionError, 0, "", "timed out", ""},
    {"ABodyAtItsLimitIsKept",
     [](const WebRequestTest& t) {
         auto r = WebRequest::Get(t.Http("/bytes/1000"));
         r->SetMaxBodyBytes(1000);
         return r;
     },
     WebRequestResult::Success, 200, std::string(1000, 'x'), "", ""},
    {"ABodyPastItsLimitIsConnectionError",
     [](const WebRequestTest& t) {
         // One byte over the limit fails the request, and the part already received is not kept as
         // text.
         auto r = WebRequest::Get(t.Http("/bytes/1001"));
         r->SetMaxBodyBytes(1000);
         return r;
     },
     WebRequestResult::ConnectionError, 0, "", "longer than 1000 bytes", ""},
    {"AnEndlessBodyStopsAtItsLimit",
     [](const WebRequestTest& t) {
         // Four pieces of 16 KiB just fill the limit and the next one breaks it. The time limit is
         // a backstop, and running into it would not give the expected message about length.
         auto r = WebRequest::Get(t.Http("/endless"));
         r->SetMaxBodyBytes(64 * 1024);
         r->SetTimeout(5);
         return r;
     },
     WebRequestResult::ConnectionError, 0, "", "longer than 65536 bytes", ""},
    {"ReadsFileUrl", [](const WebRequestTest& t) { return WebRequest::Get(t.FileUrl("level 1.txt")); },
     WebRequestResult::Success, 0, "packaged", "", ""},
    {"ReadsAnAbsolutePathAsItsFileUrl",
     [](const WebRequestTest& t) { return WebRequest::Get(t.FilePath("level 1.txt")); }, WebRequestResult::Success,
     0, "packaged", "", ""},
    {"ReadsARelativePathFromTheWorkingFolder",
     [](const WebRequestTest& t) {
         // Expresses the file relative to the current folder, which must still be the same when
         // the path is resolved.
         return WebRequest::Get(std::filesystem::relative(t.FilePath("level 1.txt")).string());
     },
     WebRequestResult::Success, 0, "packaged", "", ""},
    {"MissingFileIsConnectionError",
     [](const WebRequestTest& t) { return WebRequest::Get(t.FileUrl("gone.txt")); },
     WebRequestResult::ConnectionError, 0, "", "gone.txt", ""},
};

class WebRequestOutcomeTest : public WebRequestTest,
                              public ::testing::WithParamInterface<std::tuple<Outcome, Delivery>> {};

TEST_P(WebRequestOutcomeTest, EndsAsExpected) {
    const auto& [expected, delivery] = GetParam();
    auto request = expected.make(*this);
    // Counts calls instead of setting a flag, so a callback that runs twice is caught. It is
    // registered before sending so that no completion is missed.
    int completions = 0;
    request->OnCompleted([&] { ++completions; });

    if (delivery == Delivery::Blocking) {
        EXPECT_EQ(request->SendBlocking(), expected.result);
    } else {
        request->Send();
        PollUntil([&] { return request->IsDone(); });
    }

    // Stops here if polling gave up, since the values below mean little for an unfinished request.
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->Result(), expected.result);
    EXPECT_EQ(request->ResponseCode(), expected.code);
    EXPECT_EQ(request->Text(), expected.text);
    if (expected.errorPart.empty())
        EXPECT_EQ(request->Error(), "");
    else
        EXPECT_NE(request->Error().find(expected.errorPart), std::string::npos) << request->Error();
    // The server sends X-Echo, so the lower-case name also checks that the lookup ignores case.
    EXPECT_EQ(request->ResponseHeader("x-echo"), expected.echoHeader);
}

// Thirteen outcomes times two deliveries give 26 tests, with names such as FollowsRedirects_Poll.
INSTANTIATE_TEST_SUITE_P(, WebRequestOutcomeTest,
                         ::testing::Combine(::testing::ValuesIn(kOutcomes),
                                            ::testing::Values(Delivery::Poll, Delivery::Blocking)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Delivery::Poll ? "_Poll" : "_Blocking");
                         });

// A large body too: curl's own Content-Type and "Expect: 100-continue" are left out.
// A relative path asked for after the working folder was removed fails as a missing file would.
TEST_F(WebRequestTest, ARelativePathWithoutAWorkingFolderFailsTheRequest) {
    // Has to be read now, because the current folder can no longer be looked up once it is
    // removed.
    const std::filesystem::path before = std::filesystem::current_path();
    const std::filesystem::path gone = std::filesystem::temp_directory_path() / "nb-gone-working-folder";
    std::filesystem::create_directories(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    std::shared_ptr<WebRequest> request;
    EXPECT_NO_THROW(request = WebRequest::Get("level 1.txt"));
    // Restored before the fatal assert, so a failure cannot leave later tests in a removed folder.
    std::filesystem::current_path(before);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->SendBlocking(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestTest, ARawPostSendsOnlyTheCallersHeaders) {
    // No content type is given, so none may appear in the reply. The body is 2 × 1024 × 1024 =
    // 2097152 bytes, the number that ends the expected text.
    auto request = WebRequest::Post(Http("/headers"), std::string(2 * 1024 * 1024, 'x'));
    request->SetRequestHeader("X-Token", "1");
    EXPECT_EQ(request->SendBlocking(), WebRequestResult::Success);
    EXPECT_EQ(request->Text(), "Accept;Content-Length;Host;X-Token;2097152");
}

TEST_F(WebRequestTest, OnlyARequestPastItsLimitReportsTimedOut) {
    auto late = WebRequest::Get(Http("/delay/2000"));
    late->SetTimeout(0.2);
    late->SendBlocking();
    EXPECT_TRUE(late->TimedOut());
    // These have the same limit but fail for other reasons, a refused connection and a 404, so
    // having a limit set must not count as timing out.
    for (auto& other : {WebRequest::Get(ClosedPortUrl()), WebRequest::Get(Http("/missing"))}) {
        other->SetTimeout(0.2);
        other->SendBlocking();
        EXPECT_FALSE(other->TimedOut()) << other->Url();
    }
}

TEST_F(WebRequestTest, RequestsInFlightCompleteOverPollsWithoutBeingHeld) {
    const auto caller = std::this_thread::get_id();
    std::multiset<std::string> texts;
    for (const char* ms : {"150", "0", "75"}) {
        auto request = WebRequest::Get(Http(std::string("/delay/") + ms));
        // Captures a plain pointer, since a shared_ptr held by the request's own callback would
        // keep the request alive through itself. The local shared_ptr ends with each pass, so the
        // request has to be kept alive elsewhere while in flight.
        request->OnCompleted([&, r = request.get()] {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            texts.insert(r->Text());
        });
        request->Send();
        EXPECT_FALSE(request->IsDone());
    }
    EXPECT_TRUE(texts.empty());  // completion comes from Poll only

    PollUntil([&] { return texts.size() == 3; });
    // The multiset sorts its strings, so 150 comes before 75 and the order of completion does not
    // matter.
    EXPECT_EQ(texts, (std::multiset<std::string>{"0", "150", "75"}));
}

TEST_F(WebRequestTest, EndingTheRunAbortsRequestsInFlight) {
    auto stalled = WebRequest::Get(Http("/delay/2000"));
    bool completed = false;
    stalled->OnCompleted([&] { completed = true; });
    stalled->Send();
    // A few quick polls get the transfer under way, long before the 2 s reply can arrive.
    for (int i = 0; i < 5; ++i) WebRequests::Poll();

    // An aborted request gets an error and a ConnectionError result, but it does not count as done
    // and its callback is not called.
    RunState::Reset();
    EXPECT_FALSE(stalled->IsDone());
    EXPECT_FALSE(completed);
    EXPECT_EQ(stalled->Result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(stalled->Error().empty());

    // The next run gets a working facility of its own.
    auto next = WebRequest::Get(Http("/delay/0"));
    next->Send();
    PollUntil([&] { return next->IsDone(); });
    EXPECT_EQ(next->Result(), WebRequestResult::Success);
}

}  // namespace
}  // namespace engine
