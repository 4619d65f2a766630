#pragma once
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Widgets.h"

// The wallet display of the menu scenes: shows gains at once and counts spending down visibly.
class MoneyPanel : public engine::Component {
public:
    struct Statics {
        // false when a spending count-down begins, true when the shown amount has reached the
        // wallet; the booster panel locks its play button in between.
        engine::Event<bool> onPlayButtonClick;
    };
    static Statics& S();

    engine::Ref<engine::Text> textMoney;
    engine::Ref<engine::Text> textMoneyBack;
    engine::AudioClipPtr clipCoin;  // played when coins are spent

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    void NewMoney(int amount, bool animate);

private:
    // One count-down at a time, always toward the latest amount (targetAmount_).
    engine::Routine CountDown();
    void FinishCountDown();
    void Show(int amount);

    int currentMoneyAmount_ = 0;  // what the texts show
    int targetAmount_ = 0;
    bool animate_ = true;
    bool countingDown_ = false;
};
