#pragma once
#include "platform/core/Event.h"

// The player's coin wallet: one saved integer, read from the store on every access. Every change
// goes through SetMoneyAmount, which announces it.
class MoneyBehaviour {
public:
    MoneyBehaviour() = delete;

    struct Statics {
        engine::Event<int, bool> OnNewMoneyAmount;     // the new amount, whether to animate it
        engine::Event<bool> OnMoneyTransationStatus;  // true after a change, false on a refusal
    };
    static Statics& S();

    static int MoneyAmount();
    // Stores the amount without announcing it.
    static void MoneyAmount(int amount);

    // Adds the magnitude of value (saturating at the largest int), animated.
    static void AddMoney(int value);
    // Pays the magnitude of value when the wallet holds it; otherwise announces the refusal and
    // changes nothing.
    static bool CheckAndBuy(int value, bool animate = true);
    // Stores the amount, then raises OnNewMoneyAmount and OnMoneyTransationStatus(true).
    static void SetMoneyAmount(int amount, bool animate);
};
