/*
 * Tests how VQLogger joins a prefix to a message, when lines enter the console's static lists, and
 * how a leading date is split from the text. A logged line can go two ways: to the engine log,
 * which the fixture records, and to the lists reached through console(). Some tests call HandleLog
 * directly, which fills the lists with chosen text, trace and type and no need for a visible
 * console.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>

#include "platform/core/DateLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/system/Application.h"
#include "sdk/VQLogger.h"
#include "sdk/VQLoggerConsole.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogType;

class VQLoggerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    VQLoggerConsole::Statics& console() { return VQLoggerConsole::S(); }
};

TEST_F(VQLoggerTest, PrefixGetsOneTrailingBlankAndNullsWriteNothing) {
    VQLogger::GetInstance("VQEvents:").Log("a");
    VQLogger::GetInstance("VQEvents: ").LogWarning("b");
    // The cast makes the argument a null C string. A null prefix leaves the bare message with no
    // blank before it, while a null message drops the line, so four calls give three lines.
    VQLogger::GetInstance(static_cast<const char*>(nullptr)).LogError("c");
    VQLogger::GetInstance("X").Log(static_cast<const char*>(nullptr));
    ASSERT_EQ(log->lines().size(), 3u);
    EXPECT_TRUE(log->Contains(LogType::Log, "VQEvents: a"));
    EXPECT_TRUE(log->Contains(LogType::Warning, "VQEvents: b"));
    EXPECT_TRUE(log->Contains(LogType::Error, "c"));
}

TEST_F(VQLoggerTest, LinesEnterTheConsoleListsOnlyDuringStartUp) {
    auto logger = VQLogger::GetInstance("P");
    logger.Log("before the console takes its settings");
    EXPECT_TRUE(console().logs.empty());
    // Lines are listed while customCodeEnable is set and customCodeIsInit is not. The three Log
    // calls fall before, inside and after that span, so only the middle one is kept.
    console().customCodeEnable = true;
    logger.Log("during start-up");
    console().customCodeIsInit = true;
    logger.Log("after start-up");
    ASSERT_EQ(console().logs.size(), 1u);
    EXPECT_EQ(console().logs[0].message, "P during start-up");
    EXPECT_EQ(console().logs[0].stackTrace, "");
}

TEST_F(VQLoggerTest, ListsKeepTheLast30AndCollapsedCountsRecentRepeats) {
    // 31 different lines, numbered from 0, push exactly the oldest out of both lists.
    for (int i = 0; i < 31; ++i) VQLogger::HandleLog("line " + std::to_string(i), "", LogType::Log);
    ASSERT_EQ(console().logs.size(), 30u);
    EXPECT_EQ(console().logs.front().message, "line 1");
    EXPECT_EQ(console().collapsedLogs.size(), 30u);

    console().logs.clear();
    console().collapsedLogs.clear();
    // The stamps and types differ but the message is the same, so all forty lines share one
    // collapsed entry. Its count is 30 and not 40, as it follows the lines still held in logs. The
    // entry keeps the stamp and type of the first line even after that line has dropped out.
    VQLogger::HandleLog("[12/26/2026 08:00:00] same", "trace", LogType::Warning);
    for (int i = 1; i < 40; ++i) VQLogger::HandleLog("[12/26/2026 09:00:00] same", "trace", LogType::Error);
    EXPECT_EQ(console().logs.size(), 30u);
    ASSERT_EQ(console().collapsedLogs.size(), 1u);
    EXPECT_EQ(console().collapsedLogs[0].logCount, 30);
    EXPECT_EQ(console().collapsedLogs[0].timestamp, "[12/26/2026 08:00:00] ");
    EXPECT_EQ(console().collapsedLogs[0].type, LogType::Warning);
}

TEST_F(VQLoggerTest, TimestampIsSplitOnlyWhenTheTextStartsWithADateTime) {
    struct Case {
        std::string text, timestamp, message;
    };
    // The second case shows a year-first date rewritten to month/day/year. In the third the date
    // comes after a prefix, so it stays in the message.
    for (const Case& c : {Case{"[05/14/2019 10:27:00] hello", "[05/14/2019 10:27:00] ", "hello"},
                          Case{"[2019-05-14 10:27:00] hi", "[05/14/2019 10:27:00] ", "hi"},
                          Case{"VQEvents: [05/14/2019 10:27:00] x", "", "VQEvents: [05/14/2019 10:27:00] x"},
                          Case{"[short]", "", "[short]"}}) {
        console().logs.clear();
        VQLogger::HandleLog(c.text, "", LogType::Log);
        EXPECT_EQ(console().logs.back().timestamp, c.timestamp) << c.text;
        EXPECT_EQ(console().logs.back().message, c.message) << c.text;
    }
}

// Runs the test in a time zone five hours ahead of UTC, and restores the old one.
class FiveHoursAhead {
public:
    FiveHoursAhead() {
        // The value is copied, because the setenv below may overwrite the text that getenv points
        // to. An empty optional records that TZ was not set at all, so the destructor can unset it
        // again.
        if (const char* tz = std::getenv("TZ")) old_ = tz;
        // POSIX counts the offset westward, so UTC-5 means local time is UTC plus five hours.
        setenv("TZ", "UTC-5", 1);
        tzset();
    }
    ~FiveHoursAhead() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST_F(VQLoggerTest, TheEditorsTimestampIsTheLocalDateTime) {
    const FiveHoursAhead zone;
    engine::Application::Facts().isEditor = true;
    auto* shown = engine::GameObject::Create("VQLogger")->AddComponent<VQLoggerConsole>();
    shown->useTimestamp = true;
    // No frame is stepped in this test, so the instance is set by hand for the logger to find its
    // useTimestamp.
    console().Instance = shown;
    VQLogger::GetInstance("P").Log("stamped");
    console().Instance = nullptr;

    ASSERT_EQ(log->lines().size(), 1u);
    const std::string& line = log->lines()[0].text;
    // The opening bracket, 19 characters of date and time and the closing bracket fill positions 0
    // to 20. The blank before the prefix is at 21, so at least 22 characters are needed.
    ASSERT_GE(line.size(), 22u);
    EXPECT_EQ(line.substr(21), " P stamped");
    std::istringstream in(line.substr(1, 19));
    date::sys_seconds stamp;
    in >> date::parse("%m/%d/%Y %H:%M:%S", stamp);
    ASSERT_FALSE(in.fail()) << line;
    // The local time was parsed as if it were UTC, so its lead over the real clock is the zone's
    // offset. A stamp written in UTC would give about zero. The minute either way allows for the
    // time the test takes.
    const auto ahead = stamp - std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    EXPECT_GT(ahead, std::chrono::hours(5) - std::chrono::minutes(1)) << line;
    EXPECT_LT(ahead, std::chrono::hours(5) + std::chrono::minutes(1)) << line;
}

}  // namespace
