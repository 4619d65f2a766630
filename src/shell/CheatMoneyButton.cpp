/*
 * Parses the typed amount on a click and passes it to MoneyBehaviour, whose new-amount event
 * brings the balance back to the label. The label is filled once at start, since the event tells
 * only of later changes.
 */
#include "shell/CheatMoneyButton.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/MoneyBehaviour.h"

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// An optional sign and decimal digits between optional blanks, clamped to the int range.
std::optional<int> ParseAmount(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // Blank text or a lone sign is no number, which differs from a typed 0.
    if (text.empty()) return std::nullopt;

    constexpr std::int64_t kCap = std::int64_t{INT_MAX} + 1;  // |INT_MIN|; more digits change nothing
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        // Capping at each digit keeps a long input from overflowing 64 bits. 9999999999 stops at
        // 2147483648, which becomes INT_MAX below, or exactly INT_MIN with a minus sign.
        magnitude = std::min(magnitude * 10 + (c - '0'), kCap);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

void CheatMoneyButton::Start() {
    BaseButtonController::Start();
    ShowMoney(MoneyBehaviour::MoneyAmount(), false);
    MoneyBehaviour::S().OnNewMoneyAmount.Subscribe(this, &CheatMoneyButton::ShowMoney);
}

void CheatMoneyButton::OnDestroy() {
    BaseButtonController::OnDestroy();
    // Removes only the ShowMoney subscription made in Start; the base class has already done its
    // own cleanup.
    MoneyBehaviour::S().OnNewMoneyAmount.Unsubscribe(this, &CheatMoneyButton::ShowMoney);
}

void CheatMoneyButton::ButtonClicked() {
    if (!inputFieldMoney) return;
    if (const auto amount = ParseAmount(inputFieldMoney->text())) MoneyBehaviour::AddMoney(*amount);
}

void CheatMoneyButton::ShowMoney(int amount, bool) {
    if (auto* text = moneyAmount.Get()) text->text = std::to_string(amount);
}
