/*
 * Points DateTimeUTCRequestManager at a local server and a fixed device clock, and checks that one
 * UTC date goes out through `onSendDate`: the reply's when it can be read, the device's otherwise.
 * NewRun sets up the engine, clock, address and subscription; AddManager then triggers the
 * request, so a special answer has to be given to the server before it. StepUntilSent drives the
 * frames until the date arrives. Date parsing and query building are also called directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/system/DeviceClock.h"
#include "sdk/DateTimeUTCRequestManager.h"
#include "sdk/ServerAddresses.h"
#include "support/EngineFixture.h"
#include "support/GameServer.h"

namespace {

using namespace std::chrono_literals;
using engine::test::GameServer;

// The device's clock, set for the run.
const DateTime kDeviceNow = date::sys_days{date::year{2024} / 3 / 1} + 8h + 15min;

class DateTimeUTCRequestManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NewRun();
    }

    // A run with the device's clock set and the world clock at the local server.
    void NewRun() {
        StartEngine();
        // A test may start several runs, and each compares `dates` with a list of one.
        dates.clear();
        // The fixed time lies in 2024 while the replies with a usable date that reach a manager
        // here speak of 2019, so the date sent shows which source it came from.
        engine::DeviceClock::SetSource([] { return kDeviceNow; });
        ServerAddresses::S().worldClock = server.BaseUrl();
        // Subscribed before a manager exists, so its date cannot be missed.
        DateTimeUTCRequestManager::S().onSendDate.Subscribe([this](DateTime date) { dates.push_back(date); });
    }

    static DateTimeUTCRequestManager* AddManager() {
        return engine::GameObject::Create("DateTimeUTCRequestManager")
            ->AddComponent<DateTimeUTCRequestManager>();
    }

    // Until a date was sent, then a few more frames.
    void StepUntilSent() {
        StepUntilAnswered([this] { return !dates.empty(); });
        // A date sent twice would show up in these frames and make `dates` longer than the single
        // entry expected.
        engine->StepFrames(5);
    }

    // Belongs to the test and not to a run, so NewRun leaves it in place.
    GameServer server;
    std::vector<DateTime> dates;
};

TEST_F(DateTimeUTCRequestManagerTest, TheServiceDateWithItsOffsetIsSentOnceInUtc) {
    const DateTimeUTCRequestManager* manager = AddManager();
    StepUntilSent();
    const DateTime expected = date::sys_days{date::year{2019} / 5 / 14} + 14h + 27min;
    EXPECT_EQ(dates, std::vector<DateTime>{expected});
    EXPECT_EQ(DateTimeUTCRequestManager::CurrentDateTime(), expected);
    EXPECT_EQ(manager->serverTime.dayOfTheWeek, "Tuesday");
    EXPECT_EQ(manager->URL(), server.BaseUrl() + "/api/json/est/now");
    EXPECT_EQ(server.ClockRequests().size(), 1u);
    EXPECT_EQ(server.ClockRequests().front().target, "/api/json/est/now");
    EXPECT_TRUE(log->Contains(engine::LogType::Log,
                              std::string("[Webrequest] successful=") + GameServer::kClockReply));
}

TEST_F(DateTimeUTCRequestManagerTest, OtherDateFormsAreReadToo) {
    struct Case {
        const char* text;
        DateTime utc;
    };
    const auto day = [](int m, int d) { return date::sys_days{date::year{2019} / m / d}; };
    // The offset is subtracted: 10:27:30.5 at +0530 is 04:57:30.5 UTC, and 23:30 at -04:00 on 31
    // December is 27:30, that is 03:30 on 1 January. Digits past the milliseconds are cut, not
    // rounded, so .2509999 gives 250 ms. Seconds, and the colon in the offset, may be missing.
    for (const Case& c :
         {Case{"2019-05-14T10:27:30.250+02:00", day(5, 14) + 8h + 27min + 30s + 250ms},
          Case{"2019-05-14T10:27:30.2509999+02:00", day(5, 14) + 8h + 27min + 30s + 250ms},
          Case{"2019-05-14T10:27:30.123456789012Z", day(5, 14) + 10h + 27min + 30s + 123ms},
          Case{"2019-05-14T10:27:30-0400", day(5, 14) + 14h + 27min + 30s},
          Case{"2019-05-14T10:27:30.5+0530", day(5, 14) + 4h + 57min + 30s + 500ms},
          Case{"2019-05-14T10:27-0400", day(5, 14) + 14h + 27min},
          Case{"2019-12-31T23:30-04:00", day(12, 31) + 27h + 30min},
          Case{"2019-05-14T10:27Z", day(5, 14) + 10h + 27min},
          Case{"9000-12-31T23:59:59Z", date::sys_days{date::year{9000} / 12 / 31} + 23h + 59min + 59s}}) {
        // A fresh manager without a game object is enough, since GetServerTime takes the body as
        // text; no earlier case can leave its date behind.
        DateTimeUTCRequestManager manager;
        manager.GetServerTime(std::string(R"({"currentDateTime":")") + c.text + "\"}");
        EXPECT_EQ(manager.currentDateTime, c.utc) << c.text;
    }
}

struct FailureCase {
    // Also becomes the last part of the test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    int status;
    std::string body;
    // When false, the request goes to an address without a server, and `status` and `body` play no
    // part.
    bool serverUp;
    std::string line;  // the start of the log line
};
// GoogleTest finds this overload by argument type and prints the short name instead of the bytes
// of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter in a class of its own, so the plain TEST_F tests keep a fixture without one.
class DateFailureTest : public DateTimeUTCRequestManagerTest,
                        public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DateFailureTest, SendsTheDevicesUtcTimeOnceAfterItsLine) {
    const FailureCase& c = GetParam();
    server.AnswerClock({c.status, c.body});
    if (!c.serverUp) ServerAddresses::S().worldClock = testing_support::kNoServer;
    AddManager();
    StepUntilSent();
    EXPECT_EQ(dates, std::vector<DateTime>{kDeviceNow});
    EXPECT_EQ(DateTimeUTCRequestManager::CurrentDateTime(), kDeviceNow);
    bool logged = false;
    // Compares only the start of each line, because the text after "error=" is left open for the
    // unreachable server.
    for (const auto& line : log->lines())
        logged |= line.type == engine::LogType::Log && line.text.starts_with(c.line);
    EXPECT_TRUE(logged) << c.line;
}

// Two kinds of failure fall back to the device's time. A status other than 200 logs "error" with
// the body, even when that body is a good reply, as in NotFound. A 200 whose body gives no usable
// date is still logged as "successful=". NestedTooDeep is 60000 bytes long, below the limit of
// 65536, so its depth is what fails it and not its length.
const FailureCase kFailures[] = {
    FailureCase{"BadRequest", 400, "bad request", true, "[Webrequest] error bad request"},
    FailureCase{"BadGateway", 502, "bad gateway", true, "[Webrequest] error bad gateway"},
    FailureCase{
        "Unreachable", 200, "", false,
        std::string("[Webrequest] error on url=") + testing_support::kNoServer + "/api/json/est/now; error="},
    FailureCase{"NotFound", 404, GameServer::kClockReply, true,
                std::string("[Webrequest] error ") + GameServer::kClockReply},
    FailureCase{"ServerError", 500, "oops", true, "[Webrequest] error oops"},
    FailureCase{"Unavailable", 503, "busy", true, "[Webrequest] error busy"},
    FailureCase{"PastTheYear9000", 200, R"({"currentDateTime":"9999-12-31T23:59:59+00:00"})", true,
                "[Webrequest] successful="},
    FailureCase{"NestedTooDeep", 200, std::string(30000, '[') + std::string(30000, ']'), true,
                "[Webrequest] successful=[[["},
    FailureCase{"EmptyBody", 200, "", true, "[Webrequest] successful="},
    FailureCase{"NotAReply", 200, "[1,2]", true, "[Webrequest] successful=[1,2]"},
    FailureCase{"NotADate", 200, R"({"currentDateTime":"14.05.2019 10:27"})", true,
                "[Webrequest] successful="},
    FailureCase{"NoDate", 200, R"({"id":"1"})", true, "[Webrequest] successful="},
};

// The empty first argument leaves the test names without a prefix; the lambda ends them with the
// case's name instead of an index.
INSTANTIATE_TEST_SUITE_P(, DateFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// A reply that would be good but for its length fails the request, and its body is not logged.
TEST_F(DateTimeUTCRequestManagerTest, AnAnswerPastItsLimitIsAFailedRequest) {
    const auto padded = [](std::size_t length) {
        const std::string reply = R"({"currentDateTime":"2019-05-14T10:27-04:00","pad":")";
        // Fills with spaces up to exactly `length` bytes; the 2 stands for the closing quote and
        // brace. `length` must not be below the size of the reply plus 2, or the unsigned
        // subtraction wraps.
        return reply + std::string(length - reply.size() - 2, ' ') + "\"}";
    };
    const std::size_t limit = DateTimeUTCRequestManager::kMaxAnswerBytes;
    const DateTime served = date::sys_days{date::year{2019} / 5 / 14} + 14h + 27min;
    // The limit itself is still accepted and one byte more is refused, which pins the comparison
    // down from both sides.
    for (const auto& [length, date] : {std::pair{limit, served}, std::pair{limit + 1, kDeviceNow}}) {
        SCOPED_TRACE(length);
        NewRun();
        server.AnswerClock({200, padded(length)});
        const DateTimeUTCRequestManager* manager = AddManager();
        StepUntilSent();
        EXPECT_EQ(dates, std::vector<DateTime>{date});
        if (length > limit) {
            EXPECT_EQ(log->lines().back().text, "[Webrequest] error on url=" + manager->URL() +
                                                    "; error=The body is longer than 65536 bytes");
        }
    }
}

TEST_F(DateTimeUTCRequestManagerTest, ASecondManagerDestroysItselfWithoutARequest) {
    AddManager();
    StepUntilSent();
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
    second->AddComponent<DateTimeUTCRequestManager>();
    // Leaves time for a stray second request to reach the server before the count is checked.
    engine->StepFrames(30);
    EXPECT_FALSE(second);
    EXPECT_EQ(server.ClockRequests().size(), 1u);
    EXPECT_EQ(dates.size(), 1u);
}

TEST_F(DateTimeUTCRequestManagerTest, WithoutAManagerTheDateIsTheDevicesWithTheErrorLine) {
    EXPECT_EQ(DateTimeUTCRequestManager::CurrentDateTime(), kDeviceNow);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Объект не найден"));
}

TEST_F(DateTimeUTCRequestManagerTest, TheTableOfAGetRequestBecomesItsQuery) {
    DateTimeUTCRequestManager* manager = AddManager();
    // Lets the manager's own request finish first, so that the one made below is the second and
    // last in the server's list.
    StepUntilSent();
    std::optional<std::string> answer;
    manager->StartCoroutine(manager->GetRequest(
        "", {{"a", "1"}, {"b", "2"}}, [&](const std::optional<std::string>& body) { answer = body; }));
    // Waiting here also keeps `answer`, which the callback holds by reference, alive until the
    // callback has run.
    StepUntilAnswered([&] { return answer.has_value(); });
    EXPECT_EQ(answer, std::optional<std::string>(GameServer::kClockReply));
    ASSERT_EQ(server.ClockRequests().size(), 2u);
    EXPECT_EQ(server.ClockRequests().back().target, "/api/json/est/now?a=1&b=2");
    EXPECT_EQ(server.ClockRequests().back().headers.count("a"), 0u);
}

TEST_F(DateTimeUTCRequestManagerTest, RequestParametersJoinWithTheRightSeparator) {
    EXPECT_EQ(DateTimeUTCRequestManager::SetRequestParametres("a?x=1", "k", "v"), "a?x=1&k=v");
    // Without a "?" in the address the first pair brings one; otherwise "&" is used. The value
    // goes in as it is, with its space unescaped.
    EXPECT_EQ(DateTimeUTCRequestManager::SetRequestParametres("a", "k", "v w"), "a?k=v w");
}

}  // namespace
