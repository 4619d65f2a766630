#pragma once
#include <string>

#include "shell/BonusTextView.h"

// Shows the time left of a bonus on each check of its handler (once a second) while it is
// enabled.
class BonusRemainTimeView : public BonusTextView {
public:
    // Whole days, then the hours, minutes and seconds of the span: "29d 23h 59m 58s"; each
    // part of a negative span carries its minus sign: "00d 00h 00m -05s".
    static std::string Format(AbstractBonusItem::TimeSpan span);

    void UpdateView() override;

protected:
    engine::Event<>& Trigger(AbstractBonusItem& bonus) const override { return bonus.onTimerCheck; }
};
