/*
 * Builds the birthday and age of a social profile from loose text. Derived classes cut their input
 * with Split and pass the pieces to SetBirthDate or SetBirthMonthDay, which parse them all first,
 * check the calendar next and only then write the fields. SetNativeSDK logs whatever the fields
 * hold at that moment, so it belongs after the setters.
 */
#include "ads/VQSocialAPI.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "ads/NativeBridge.h"
#include "ads/VQEvents.h"
#include "platform/core/DateLibrary.h"
#include "platform/json/Json.h"

namespace {

// An absent field becomes a default JsonValue, while the "" that ClearBirthday leaves is still a
// text, so the log keeps "never set" and "cleared" apart.
engine::JsonValue OrNull(const std::optional<std::string>& value) {
    return value ? engine::JsonValue(*value) : engine::JsonValue();
}

bool ValidDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    return date::year_month_day{date::year{year} / month / day}.ok();
}

// Seconds of the local date and time, counted like a UTC clock so that dates subtract simply.
double LocalNowSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two offsets.
    const date::sys_days today{date::year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
    const auto midnight = std::chrono::duration_cast<std::chrono::seconds>(today.time_since_epoch()).count();
    return static_cast<double>(midnight) + local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

}  // namespace

void VQSocialAPI::SetNativeSDK() const {
    engine::JsonValue json(engine::JsonValue::Dictionary{{"gender", OrNull(gender)},
                                                         {"birthday", OrNull(birthday)},
                                                         {"marital_status", OrNull(maritalStatus)},
                                                         {"age", OrNull(age)}});
    VQEvents::VQEvents::S().vqLogger.Log("json social: " + engine::Json::Serialize(json));
    VQEvents::NativeBridge::SetDebugMode(true);
}

std::vector<std::string> VQSocialAPI::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // When no separator is left, end becomes size() and start then size() + 1, which ends the
    // loop. "10//2000" cut at '/' gives "10" and "2000": the second search finds end equal to
    // start and adds nothing.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<int> VQSocialAPI::ParseInt(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so a leading plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12a"; the error check covers numbers that
    // do not fit an int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool VQSocialAPI::SetBirthDate(std::string_view yearText, std::string_view monthText,
                               std::string_view dayText) {
    const auto year = ParseInt(yearText), month = ParseInt(monthText), day = ParseInt(dayText);
    if (!year || !month || !day) return false;
    // True means that the pieces were numbers, not that the date exists: 2023, 2, 29 clears both
    // fields and still returns true.
    if (!ValidDate(*year, *month, *day)) {
        ClearBirthday();
        return true;
    }
    birthday = fmt::format("{:04}:{:02}:{:02}", *year, *month, *day);
    const date::sys_days born{date::year{*year} / *month / *day};
    const double bornSeconds = static_cast<double>(
        std::chrono::duration_cast<std::chrono::seconds>(born.time_since_epoch()).count());
    // Both sides count local calendar time, so no zone offset enters. From 2000-10-02 to noon on
    // 2020-10-02 is 7305.5 days; divided by 365.25 that is just over 20, stored as "20".
    const double elapsedDays = (LocalNowSeconds() - bornSeconds) / 86400.0;
    age = std::to_string(static_cast<long long>(std::floor(elapsedDays / 365.25)));
    return true;
}

bool VQSocialAPI::SetBirthMonthDay(std::string_view monthText, std::string_view dayText) {
    const auto month = ParseInt(monthText), day = ParseInt(dayText);
    if (!month || !day) return false;
    // Year 1 only completes the date for the calendar check; the stored text carries 0000 instead.
    if (!ValidDate(1, *month, *day)) {
        ClearBirthday();
        return true;
    }
    birthday = fmt::format("0000:{:02}:{:02}", *month, *day);
    age = "";
    return true;
}

void VQSocialAPI::ClearBirthday() {
    birthday = "";
    age = "";
}
