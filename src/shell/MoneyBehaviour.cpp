/*
 * Implements the wallet as arithmetic on one keystash integer. AddMoney and CheckAndBuy compute
 * the new amount in 64 bits and pass it to SetMoneyAmount, which stores it before raising the
 * events.
 */
#include "shell/MoneyBehaviour.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "foundation/KeystashHelper.h"
#include "platform/core/RunState.h"

namespace {
constexpr const char* kMoneyKey = "MoneyAmount";

// |INT_MIN| does not fit an int: take magnitudes in 64 bits.
std::int64_t Magnitude(int value) { return std::llabs(static_cast<std::int64_t>(value)); }
}  // namespace

MoneyBehaviour::Statics& MoneyBehaviour::S() { return engine::PerRun<Statics>(); }

int MoneyBehaviour::MoneyAmount() { return KeystashHelper::GetInt(kMoneyKey, 0); }

void MoneyBehaviour::MoneyAmount(int amount) { KeystashHelper::SetInt(kMoneyKey, amount); }

void MoneyBehaviour::AddMoney(int value) {
    // The sign is ignored, so AddMoney(-5) adds 5.
    const std::int64_t sum = MoneyAmount() + Magnitude(value);
    SetMoneyAmount(sum > INT_MAX ? INT_MAX : static_cast<int>(sum), true);
}

bool MoneyBehaviour::CheckAndBuy(int value, bool animate) {
    const std::int64_t wallet = MoneyAmount();
    // A magnitude too large for an int, as of INT_MIN, exceeds every possible wallet and is
    // refused, so the cast below fits.
    if (wallet < Magnitude(value)) {
        S().OnMoneyTransationStatus.Raise(false);
        return false;
    }
    SetMoneyAmount(static_cast<int>(wallet - Magnitude(value)), animate);
    return true;
}

void MoneyBehaviour::SetMoneyAmount(int amount, bool animate) {
    MoneyAmount(amount);
    S().OnNewMoneyAmount.Raise(MoneyAmount(), animate);
    S().OnMoneyTransationStatus.Raise(true);
}
