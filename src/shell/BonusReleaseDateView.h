#pragma once
#include <string>

#include "foundation/DateTime.h"
#include "shell/BonusTextView.h"

// Shows a bonus's date each time the date changes while it is enabled; nothing before the
// first change.
class BonusReleaseDateView : public BonusTextView {
public:
    // "MM/dd/yyyy HH:mm:ss" by number: 03/07/2021 09:05:00.
    static std::string Format(DateTime date);

    void UpdateView() override;

protected:
    engine::Event<>& Trigger(AbstractBonusItem& bonus) const override { return bonus.onChangeReleaseDate; }
};
