/*
 * Stores a date as separate integers and puts it together again. Writing splits the date into
 * DateParts and walks kPartKeys; reading walks the same table, starting from the split default,
 * and Join checks the result before it becomes a date.
 */
#include "foundation/DateTimePrefs.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

namespace {

struct DateParts {
    int year, month, day, hour, minute, second, millisecond;
};

// Pairs each key suffix with the member it fills, so reading and writing cannot disagree on the
// keys.
constexpr std::array<std::pair<const char*, int DateParts::*>, 7> kPartKeys{{
    {".year", &DateParts::year},
    {".month", &DateParts::month},
    {".day", &DateParts::day},
    {".hour", &DateParts::hour},
    {".minute", &DateParts::minute},
    {".second", &DateParts::second},
    {".millisecond", &DateParts::millisecond},
}};

DateParts Split(DateTime when) {
    // Floor, not truncation, keeps the time of day non-negative for dates before 1970 as well.
    const auto midnight = date::floor<date::days>(when);
    const date::year_month_day day{midnight};
    const date::hh_mm_ss<milliseconds> time{when - midnight};
    return {int(day.year()),
            int(unsigned(day.month())),
            int(unsigned(day.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(time.subseconds().count())};
}

bool InRange(int value, int upperBound) { return value >= 0 && value < upperBound; }

std::optional<DateTime> Join(const DateParts& p) {
    // Tested while still signed, because a negative value would turn into a large unsigned one
    // below.
    if (p.month < 1 || p.day < 1) return std::nullopt;
    const date::year_month_day day{date::year{p.year}, date::month{unsigned(p.month)},
                                   date::day{unsigned(p.day)}};
    // ok() refuses days the month lacks, such as 30 February.
    if (!day.ok() || !InRange(p.hour, 24) || !InRange(p.minute, 60) || !InRange(p.second, 60) ||
        !InRange(p.millisecond, 1000))
        return std::nullopt;
    return DateTime{date::sys_days{day}} + hours{p.hour} + minutes{p.minute} + seconds{p.second} +
           milliseconds{p.millisecond};
}

}  // namespace

DateTime DateTimePrefs::GetDateTime(const std::string& key, DateTime defaultDate) {
    DateParts parts = Split(defaultDate);
    for (const auto& [suffix, part] : kPartKeys) parts.*part = PlayerPrefs::GetInt(key + suffix, parts.*part);
    // Stored and default parts can clash: a lone stored year 2025 over a default of 2024-02-29
    // makes 2025-02-29, which is invalid, so the whole default is returned.
    return Join(parts).value_or(defaultDate);
}

void DateTimePrefs::SetDateTime(const std::string& key, DateTime date) {
    const DateParts parts = Split(date);
    for (const auto& [suffix, part] : kPartKeys) PlayerPrefs::SetInt(key + suffix, parts.*part);
    PlayerPrefs::Save();
}
