/*
 * Splits the time left into days, hours, minutes and seconds for the text.
 */
#include "shell/BonusRemainTimeView.h"

#include <chrono>

#include "foundation/NumberFormat.h"

std::string BonusRemainTimeView::Format(AbstractBonusItem::TimeSpan span) {
    // Integer division and remainder truncate toward zero, so every part keeps the span's sign.
    const long long ms = span.count();
    // 90,061,000 ms gives 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 90061 % 60 = 1 second.
    const long long days = ms / 86'400'000;
    const long long hours = ms / 3'600'000 % 24;
    const long long minutes = ms / 60'000 % 60;
    const long long seconds = ms / 1000 % 60;
    return NumberFormat::Padded(days, 2) + "d " + NumberFormat::Padded(hours, 2) + "h " +
           NumberFormat::Padded(minutes, 2) + "m " + NumberFormat::Padded(seconds, 2) + "s";
}

void BonusRemainTimeView::UpdateView() {
    if (TextView) TextView->text = Format(abstractBonus->RemainingTime());
}
