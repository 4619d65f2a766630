/*
 * Checks VQNetwork's GET, POST and file download calls against an HTTP server that the fixture
 * starts for each test. SetUp adds routes that echo the request, answer with a chosen status, lag
 * or break off, and the parameterised tests make one call per case. Outcomes are read from return
 * values, an error event, the download folder and the statics of VQNetwork::S(). The handlers run
 * beside the blocked test thread and share atomics with it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/system/Application.h"
#include "sdk/VQNetwork.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

namespace {

using namespace std::chrono_literals;
using VQUtils::VQNetwork;
namespace fs = std::filesystem;

// Bodies are measured in the SDK's own chunk size, so that a download has to take them in several
// pieces.
constexpr std::size_t kChunk = VQNetwork::kDownloadChunkBytes;
constexpr const char* kFormType = "application/x-www-form-urlencoded";

// The repeating alphabet lets a lost or misplaced piece show up in a comparison, which a body of
// one repeated letter would not.
std::string Pattern(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + i % 26);
    return text;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The order of a directory listing is unspecified, so compare the result only with lists of at
// most one name, as the tests here do.
std::vector<std::string> FileNamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Safe beside a download that creates and deletes its files meanwhile.
bool HoldsAFileOfAtLeast(const fs::path& folder, std::uintmax_t size) {
    std::error_code error;
    // The error_code overloads keep a file that vanishes between listing and measuring from
    // throwing. On failure file_size returns the largest possible value, which would pass the size
    // check, so the error has to be tested as well.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (std::error_code e; it->file_size(e) >= size && !e) return true;
    return false;
}

// Drives the SDK's calls against a server on 127.0.0.1 inside a fresh engine run.
class VQNetworkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        auto& routes = server.Routes();
        // Echoes the two headers and the decoded query value, so a%20b comes back with a plain
        // blank.
        routes.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("User-Agent") + "|" + req.get_header_value("Content-Type") +
                                "|" + req.get_param_value("q"),
                            "text/plain");
        });
        // The digits in the path become both the status and the body: /status/500 answers 500 with
        // the text "status 500".
        auto status = [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        };
        routes.Get(R"(/status/(\d+))", status);
        routes.Post(R"(/status/(\d+))", status);
        // The digits are the wait in milliseconds and also the body. /delay/3000 outlasts the 250
        // ms time-outs set by the cases, while /delay/300 is there to be answered.
        auto delay = [this](const httplib::Request& req, httplib::Response& res) {
            server.Sleep(std::chrono::milliseconds(std::stoi(req.matches[1])));
            res.set_content(req.matches[1], "text/plain");
        };
        routes.Get(R"(/delay/(\d+))", delay);
        routes.Post(R"(/delay/(\d+))", delay);
        routes.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        // The user agent is part of the body, so comparing the downloaded file also checks the
        // header that was sent.
        routes.Get("/file", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(FileBody(req.get_header_value("User-Agent")), "application/octet-stream");
        });
        // Sends one chunk, waits until the client has written it, stops the download, sends the rest.
        routes.Get("/stop-midway", [this](const httplib::Request&, httplib::Response& res) {
            // Chunked, so no length is announced and the client cannot know that more data is due
            // when the stop comes.
            res.set_chunked_content_provider(
                "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                    const std::string chunk = Pattern(kChunk);
                    sink.write(chunk.data(), chunk.size());
                    // Bounded to 5000 rounds of about a millisecond, so the handler ends even if
                    // the client never writes. In that case partialFileSeen stays false, which the
                    // download test checks.
                    for (int waited = 0; waited < 5000 && !partialFileSeen; ++waited) {
                        partialFileSeen = HoldsAFileOfAtLeast(downloads.path(), kChunk);
                        server.Sleep(1ms);
                    }
                    // Raised only after the wait, so that the stop meets a download with data
                    // already on disk and two chunks still to come.
                    stopFlag->store(true);
                    for (int i = 0; i < 2; ++i) sink.write(chunk.data(), chunk.size());
                    sink.done();
                    return true;
                });
        });
        // Promises three chunks and drops the connection after one and a half.
        routes.Get("/drop-midway", [](const httplib::Request&, httplib::Response& res) {
            // The announced length is what lets the client tell a cut connection from a finished
            // body. Returning false makes httplib break off the answer.
            res.set_content_provider(3 * kChunk, "application/octet-stream",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         const std::string part = Pattern(kChunk + kChunk / 2);
                                         sink.write(part.data(), part.size());
                                         return false;
                                     });
        });
        server.Start();
        // Taken once on the test's thread, so the handler needs only the atomic itself and does
        // not call S().
        stopFlag = &VQNetwork::S().stopDownload;
    }

    // Runs past three chunks, so the last, shorter piece must arrive whole and without padding.
    static std::string FileBody(const std::string& userAgent) {
        return userAgent + "|" + Pattern(3 * kChunk + 1000);
    }

    // The server is started only to obtain a free port. It is destroyed on return, after the URL
    // has been built, so a connection to that port is refused.
    static std::string ClosedPortUrl() {
        engine::test::TestHttpServer closed;
        closed.Start();
        return closed.Url("/");
    }

    // Declared before server and so destroyed after it, because a handler looks into this folder.
    testing_support::TempDir downloads;
    engine::test::TestHttpServer server;
    std::atomic<bool>* stopFlag = nullptr;
    // Set by the handler of /stop-midway and read by the test once the download has returned.
    std::atomic<bool> partialFileSeen = false;
};

TEST_F(VQNetworkTest, IsConnectedFollowsTheReportedReachabilityWithoutARequest) {
    using engine::NetworkReachability;
    for (auto [reachability, connected] :
         {std::pair{NetworkReachability::NotReachable, false},
          std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, true},
          std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
        // The facts are the only input: the test asks for no URL, and a carrier connection counts
        // as much as a local network.
        engine::Application::Facts().reachability = reachability;
        EXPECT_EQ(VQNetwork::IsConnected(), connected);
    }
}

struct GetCase {
    const char* name;
    std::string path;  // empty: a port where nothing listens
    std::string urlParams;
    std::string body;
    // How often ErrorWebDownload must fire: 0 when the body is answered, 1 for each kind of
    // failure.
    int errors;
};
// GoogleTest finds this by overload and prints the case's name in its messages instead of the raw
// struct.
void PrintTo(const GetCase& c, std::ostream* os) { *os << c.name; }

class GetRequestTest : public VQNetworkTest, public ::testing::WithParamInterface<GetCase> {};

// For a GET, an error status counts as a failure: the server's "status 500" is dropped for an
// empty result and one event. A POST keeps that text.
TEST_P(GetRequestTest, AnswersTheBodyOrRaisesTheErrorOnce) {
    const GetCase& c = GetParam();
    // Far below the 3000 ms of the slow route, so the time-out case fails early.
    VQNetwork::S().requestTimeoutMs = 250;
    int errors = 0;
    VQNetwork::S().ErrorWebDownload.Subscribe([&] { ++errors; });
    const std::string url = c.path.empty() ? ClosedPortUrl() : server.Url(c.path);
    EXPECT_EQ(VQNetwork::GetRequest(url, c.urlParams), c.body);
    EXPECT_EQ(errors, c.errors);
}

// The empty first argument leaves the suite without a prefix, and the lambda names each test after
// its case. Names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , GetRequestTest,
    ::testing::Values(GetCase{"SendsItsHeaders", "/headers", "?q=a%20b",
                              std::string(VQNetwork::kUserAgent) + "|" + kFormType + "|a b", 0},
                      GetCase{"ErrorStatus", "/status/500", "", "", 1},
                      GetCase{"TimeOut", "/delay/3000", "", "", 1}, GetCase{"Refused", "", "", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the call returns the body itself or a coroutine stores it while frames go on. Both must
// leave the same postRequestResult.
enum class Delivery { Blocking, OverFrames };

struct PostCase {
    const char* name;
    std::string path;
    std::vector<VQNetwork::UrlParam> fields;
    std::string body;
};
void PrintTo(const PostCase& c, std::ostream* os) { *os << c.name; }

// Form encoding turns a blank into + and escapes & and =, which would otherwise split the note
// into further fields. The accented letter is two UTF-8 bytes and is escaped byte by byte, as
// %C3%A9.
const PostCase kPostCases[] = {
    {"SendsTheFieldsInOrder",
     "/form",
     {{"name", "Ann Lee"}, {"score", "10"}, {"note", "a&b=c \xC3\xA9"}},
     std::string(kFormType) + "|name=Ann+Lee&score=10&note=a%26b%3Dc+%C3%A9"},
    {"ErrorStatusKeepsTheBody", "/status/500", {{"a", "1"}}, "status 500"},
    {"TimeOut", "/delay/3000", {{"a", "1"}}, ""},
};

class PostRequestTest : public VQNetworkTest,
                        public ::testing::WithParamInterface<std::tuple<PostCase, Delivery>> {};

TEST_P(PostRequestTest, StoresTheBody) {
    const auto& [c, delivery] = GetParam();
    auto& s = VQNetwork::S();
    s.requestTimeoutMs = 250;
    // A marker that no case expects, so that an empty body stored after a time-out differs from no
    // answer yet.
    s.postRequestResult = "unset";
    if (delivery == Delivery::Blocking) {
        EXPECT_EQ(VQNetwork::PostRequest(server.Url(c.path), c.fields), c.body);
    } else {
        // The static call only makes the coroutine. A live component has to run it, frame by
        // frame.
        auto* host = engine::GameObject::Create("Host")->AddComponent<VQNetwork>();
        host->StartCoroutine(VQNetwork::PostRequestOverFrames(server.Url(c.path), c.fields));
        // The outcome of the wait is not checked here, because an answer that never came leaves
        // "unset" and fails the comparison below.
        StepUntilAnswered([&] { return s.postRequestResult != "unset"; });
    }
    EXPECT_EQ(s.postRequestResult, c.body);
}

// Three cases by two deliveries make six tests, with names such as TimeOut_Blocking.
INSTANTIATE_TEST_SUITE_P(, PostRequestTest,
                         ::testing::Combine(::testing::ValuesIn(kPostCases),
                                            ::testing::Values(Delivery::Blocking, Delivery::OverFrames)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Delivery::Blocking ? "_Blocking"
                                                                                   : "_OverFrames");
                         });

TEST_F(VQNetworkTest, PostOverFramesLeavesTheFramesRunning) {
    auto& s = VQNetwork::S();
    s.postRequestResult = "unset";
    auto* host = engine::GameObject::Create("Host")->AddComponent<VQNetwork>();
    host->StartCoroutine(VQNetwork::PostRequestOverFrames(server.Url("/delay/300"), {}));
    // One frame takes far less than the 300 ms delay unless the call blocks, so the marker must
    // still be there.
    engine->StepFrames(1);
    EXPECT_EQ(s.postRequestResult, "unset");
    StepUntilAnswered([&] { return s.postRequestResult != "unset"; });
    EXPECT_EQ(s.postRequestResult, "300");
}

// The three outcomes differ in the return value and in what becomes of the file already at the
// target.
enum class Ends { Completed, Stopped, Throws };

struct DownloadCase {
    const char* name;
    std::string path;
    bool stopBefore;
    int downloadTimeoutMs;  // 0: the default
    Ends ends;
};
void PrintTo(const DownloadCase& c, std::ostream* os) { *os << c.name; }

class FileGetRequestTest : public VQNetworkTest, public ::testing::WithParamInterface<DownloadCase> {};

// The target holds an earlier file each time: a completed download replaces it, a stopped one
// leaves nothing under its name, a failed one leaves it as it was; no other file is ever left.
TEST_P(FileGetRequestTest, LeavesAWholeFileOrNone) {
    const DownloadCase& c = GetParam();
    auto& s = VQNetwork::S();
    if (c.downloadTimeoutMs > 0) s.downloadTimeoutMs = c.downloadTimeoutMs;
    const fs::path target = downloads.Write("level.bin", "old");
    // The flag is raised before the request begins and must still count: the call may not clear it
    // on entry and download anyway.
    if (c.stopBefore) VQNetwork::StopDownload();

    std::string result;
    if (c.ends == Ends::Throws) {
        EXPECT_THROW(VQNetwork::FileGetRequest(server.Url(c.path), "", target.string()), std::runtime_error);
    } else {
        result = VQNetwork::FileGetRequest(server.Url(c.path), "", target.string());
    }

    // The flag must be down after each ending, including the thrown one, or the next download
    // would be stopped before it began.
    EXPECT_FALSE(s.stopDownload);
    switch (c.ends) {
        case Ends::Completed:
            EXPECT_EQ(result, "Downloaded file : " + target.string());
            EXPECT_EQ(ReadAll(target), FileBody(VQNetwork::kUserAgent));
            EXPECT_EQ(FileNamesIn(downloads.path()), std::vector<std::string>{"level.bin"});
            break;
        // The earlier file is gone too, so a stop does not bring "old" back.
        case Ends::Stopped:
            EXPECT_EQ(result, "");
            EXPECT_EQ(FileNamesIn(downloads.path()), std::vector<std::string>{});
            break;
        // The listing also shows that no partial file was left beside the untouched target.
        case Ends::Throws:
            EXPECT_EQ(ReadAll(target), "old");
            EXPECT_EQ(FileNamesIn(downloads.path()), std::vector<std::string>{"level.bin"});
            break;
    }
    // Without this check the case could pass although no partial file was ever there to clean up,
    // for example if the handler's wait had run out.
    if (c.path == "/stop-midway") {
        EXPECT_TRUE(partialFileSeen);
    }
}

// StoppedThenFailed pairs a raised flag with a 404: the error wins, so the call throws and the old
// file stays. DroppedMidway delivers one and a half of three chunks, and that unfinished body must
// not cost the earlier file. TimeOut sets 250 ms against a route that waits 3000.
INSTANTIATE_TEST_SUITE_P(
    , FileGetRequestTest,
    ::testing::Values(DownloadCase{"Completes", "/file", false, 0, Ends::Completed},
                      DownloadCase{"StoppedBefore", "/file", true, 0, Ends::Stopped},
                      DownloadCase{"StoppedMidway", "/stop-midway", false, 0, Ends::Stopped},
                      DownloadCase{"ErrorStatus", "/status/404", false, 0, Ends::Throws},
                      DownloadCase{"StoppedThenFailed", "/status/404", true, 0, Ends::Throws},
                      DownloadCase{"DroppedMidway", "/drop-midway", false, 0, Ends::Throws},
                      DownloadCase{"TimeOut", "/delay/3000", false, 250, Ends::Throws}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
