#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/AbstractBonusItem.h"

// Shows the time left of a bonus in the text on its object on each check of its handler (once
// a second) while it is enabled.
class BonusRemainTimeView : public engine::Component {
public:
    std::shared_ptr<AbstractBonusItem> abstractBonus;

    // Whole days, then the hours, minutes and seconds of the span: "29d 23h 59m 58s"; each
    // part of a negative span carries its minus sign: "00d 00h 00m -05s".
    static std::string Format(AbstractBonusItem::TimeSpan span);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateView();

private:
    engine::Ref<engine::Text> textView_;
};
