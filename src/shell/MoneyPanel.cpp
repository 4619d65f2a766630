/*
 * Keeps the shown amount apart from the wallet's. A gain jumps straight to the new amount; a
 * spending starts a coroutine that steps down to it, with the play button event raised at both
 * ends.
 */
#include "shell/MoneyPanel.h"

#include "foundation/SoundPlayer.h"
#include "platform/core/RunState.h"
#include "shell/MoneyBehaviour.h"

MoneyPanel::Statics& MoneyPanel::S() { return engine::PerRun<Statics>(); }

void MoneyPanel::Start() {
    // Shown first, so that the first change is compared with the real wallet and not with 0.
    Show(MoneyBehaviour::MoneyAmount());
    MoneyBehaviour::S().OnNewMoneyAmount.Subscribe(this, &MoneyPanel::NewMoney);
}

void MoneyPanel::OnDisable() {
    // The count-down dies with the disable: land on the amount so the play button unlocks.
    if (countingDown_) {
        Show(targetAmount_);
        FinishCountDown();
    }
}

void MoneyPanel::OnDestroy() { MoneyBehaviour::S().OnNewMoneyAmount.Unsubscribe(this, &MoneyPanel::NewMoney); }

void MoneyPanel::NewMoney(int amount, bool animate) {
    targetAmount_ = amount;
    if (amount >= currentMoneyAmount_) {
        Show(amount);  // a running count-down sees it has arrived and ends
        return;
    }
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play(clipCoin, 1);
    animate_ = animate;
    // A running count-down reads targetAmount_ on every step, so it needs no restart: going from
    // 100 to 70, it carries on to 50 if more is spent meanwhile.
    if (!countingDown_) StartCoroutine(CountDown());
}

engine::Routine MoneyPanel::CountDown() {
    countingDown_ = true;
    S().onPlayButtonClick.Raise(false);
    while (currentMoneyAmount_ > targetAmount_) {
        Show(currentMoneyAmount_ - 1);
        // Without animation there is no wait, so the whole count-down passes within one frame.
        if (animate_) co_await engine::NextFrame();
    }
    FinishCountDown();
}

void MoneyPanel::FinishCountDown() {
    countingDown_ = false;
    S().onPlayButtonClick.Raise(true);
}

void MoneyPanel::Show(int amount) {
    currentMoneyAmount_ = amount;
    const std::string text = std::to_string(amount);
    if (auto* t = textMoney.Get()) t->text = text;
    if (auto* t = textMoneyBack.Get()) t->text = text;
}
