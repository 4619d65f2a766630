/*
 * Stores dates through DateTimePrefs and checks both the integer keys they are split into and the
 * date put together from them again. Each date takes seven keys, formed from the given name and a
 * suffix per part, so tests can also plant single parts directly in PlayerPrefs. The fallback
 * passed to GetDateTime fills in for missing parts, and replaces the whole date when the parts do
 * not form a valid one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "foundation/DateTimePrefs.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {

using engine::PlayerPrefs;
using namespace std::chrono_literals;

class DateTimePrefsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

// The day converts to its midnight, so the time of day must stay under 24 hours for the result to
// fall on that day.
DateTime At(date::year_month_day day, std::chrono::milliseconds timeOfDay) {
    return DateTime{date::sys_days{day}} + timeOfDay;
}

TEST_F(DateTimePrefsTest, WrittenDateReadsBackAfterARestartFromSevenKeys) {
    const DateTime written = At(date::year{2024} / 2 / 29, 23h + 59min + 58s + 123ms);
    DateTimePrefs::SetDateTime("StartDate7", written);

    // Starting the engine again makes the values below come from the store as a new run sees it.
    // 29 February also checks that a leap day survives the split into parts.
    StartEngine();
    const std::pair<const char*, int> parts[] = {{".year", 2024},      {".month", 2},   {".day", 29},
                                                 {".hour", 23},        {".minute", 59}, {".second", 58},
                                                 {".millisecond", 123}};
    for (const auto& [suffix, value] : parts)
        EXPECT_EQ(PlayerPrefs::GetInt(std::string("StartDate7") + suffix, -1), value) << suffix;
    EXPECT_EQ(DateTimePrefs::GetDateTime("StartDate7", DateTimeMinValue), written);
}

TEST_F(DateTimePrefsTest, DateNeverWrittenIsTheDefaultExactly) {
    for (DateTime fallback : {DateTimeMinValue, At(date::year{1999} / 12 / 31, 1h + 2min + 3s + 4ms)})
        EXPECT_EQ(DateTimePrefs::GetDateTime("StartDate1", fallback), fallback);
}

TEST_F(DateTimePrefsTest, MinimumDateIsMidnightOfTheFirstDayOfYearOne) {
    DateTimePrefs::SetDateTime("min", DateTimeMinValue);
    const std::pair<const char*, int> parts[] = {{".year", 1},       {".month", 1},  {".day", 1},
                                                 {".hour", 0},       {".minute", 0}, {".second", 0},
                                                 {".millisecond", 0}};
    // Several parts are 0 here, so the default of -1 tells a key that was never written from a
    // stored zero.
    for (const auto& [suffix, value] : parts)
        EXPECT_EQ(PlayerPrefs::GetInt(std::string("min") + suffix, -1), value) << suffix;
    // The fallback is a different date, so getting the minimum back proves that it was read from
    // the keys and not taken as the default.
    EXPECT_EQ(DateTimePrefs::GetDateTime("min", At(date::year{2000} / 1 / 1, 0ms)), DateTimeMinValue);
}

TEST_F(DateTimePrefsTest, MissingPartsComeFromTheDefault) {
    PlayerPrefs::SetInt("part.year", 2030);
    PlayerPrefs::SetInt("part.minute", 45);
    const DateTime fallback = At(date::year{2000} / 6 / 15, 10h + 5min + 6s + 7ms);
    // Year 2030 and minute 45 come from the store; month 6, day 15, hour 10, second 6 and
    // millisecond 7 come from the fallback.
    EXPECT_EQ(DateTimePrefs::GetDateTime("part", fallback),
              At(date::year{2030} / 6 / 15, 10h + 45min + 6s + 7ms));
}

TEST_F(DateTimePrefsTest, PartsThatMakeNoDateGiveTheDefault) {
    const DateTime fallback = At(date::year{2000} / 6 / 15, 0ms);
    for (const char* part : {".month", ".day", ".hour", ".millisecond"}) {
        // Clearing the store leaves one bad part per round. 5000 is out of range for each part
        // listed (milliseconds end at 999), and the fallback must come back whole, not with that
        // part clamped.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(std::string("bad") + part, 5000);
        EXPECT_EQ(DateTimePrefs::GetDateTime("bad", fallback), fallback) << part;
    }
}

}  // namespace
