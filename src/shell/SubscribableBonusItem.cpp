/*
 * Keeps a bonus's release date as text and turns it into a time point whenever it is asked for.
 * ReleaseDate reads through ReleaseDateString, so a text stored in PlayerPrefs wins over the
 * asset's own. Without shopData there is no key to store under, and the text lives in
 * releaseDateString alone.
 */
#include "shell/SubscribableBonusItem.h"

#include <stdexcept>

#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace ZevaZoz::DailyBonusManager {

namespace {

// Two or four digits at `at`, or -1.
int Digits(const std::string& text, std::size_t at, std::size_t count) {
    // Has no bounds check of its own: the caller checks the length first.
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "MM/dd/yyyy HH:mm" and nothing else: every field with its exact digit count.
DateTime ParseExact(const std::string& text) {
    const auto invalid = [&text] {
        return std::invalid_argument("The date \"" + text + "\" is not in the form " +
                                     SubscribableBonusItem::dateFormat);
    };
    // The length test runs first, so the fixed positions here and in the Digits calls stay inside
    // the text.
    if (text.size() != 16 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':')
        throw invalid();
    const int month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    const date::year_month_day ymd{date::year{year}, date::month(static_cast<unsigned>(month)),
                                   date::day(static_cast<unsigned>(day))};
    // Also catches the -1 from Digits. ok() knows the calendar: 02/29/2024 passes, 02/29/2023
    // throws.
    if (month < 0 || day < 0 || year < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || !ymd.ok())
        throw invalid();
    return DateTime{date::sys_days{ymd}} + std::chrono::hours{hour} + std::chrono::minutes{minute};
}

}  // namespace

std::string SubscribableBonusItem::ReleaseDateString() {
    if (!shopData) return releaseDateString;
    // Once stored, a later change of the asset's text no longer shows.
    if (!PlayerPrefs::HasKey(Key())) PlayerPrefs::SetString(Key(), releaseDateString);
    return PlayerPrefs::GetString(Key());
}

void SubscribableBonusItem::SetReleaseDateString(const std::string& value) {
    // With nothing stored yet, the asset's text is what the new one is compared with.
    const bool changed =
        shopData ? value != PlayerPrefs::GetString(Key(), releaseDateString) : value != releaseDateString;
    if (changed) {
        releaseDateString = value;
        if (shopData) PlayerPrefs::SetString(Key(), value);
    }
    ChangeReleaseDate();
}

DateTime SubscribableBonusItem::ReleaseDate() { return ParseExact(ReleaseDateString()); }

}  // namespace ZevaZoz::DailyBonusManager
