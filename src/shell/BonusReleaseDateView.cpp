/*
 * Writes a bonus's date as fixed-width text, split into a calendar day and the time since its
 * midnight.
 */
#include "shell/BonusReleaseDateView.h"

#include <exception>

#include "foundation/NumberFormat.h"
#include "platform/core/Debug.h"

std::string BonusReleaseDateView::Format(DateTime date) {
    // Rounding down, unlike truncation, keeps the time of day from going negative for dates before
    // 1970.
    const auto day = date::floor<date::days>(date);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<std::chrono::milliseconds> time{date - day};
    // Milliseconds are dropped, not rounded: 09:05:00.900 still reads 09:05:00.
    return NumberFormat::Padded(static_cast<unsigned>(ymd.month()), 2) + "/" +
           NumberFormat::Padded(static_cast<unsigned>(ymd.day()), 2) + "/" +
           NumberFormat::Padded(static_cast<int>(ymd.year()), 4) + " " +
           NumberFormat::Padded(time.hours().count(), 2) + ":" +
           NumberFormat::Padded(time.minutes().count(), 2) + ":" +
           NumberFormat::Padded(time.seconds().count(), 2);
}

// A date text that cannot be read leaves the view as it was.
void BonusReleaseDateView::UpdateView() {
    try {
        const std::string text = Format(abstractBonus->ReleaseDate());
        if (TextView) TextView->text = text;
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}
