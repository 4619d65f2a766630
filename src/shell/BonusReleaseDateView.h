#pragma once
#include <memory>
#include <string>

#include "foundation/DateTime.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/AbstractBonusItem.h"

// Shows a bonus's date in the text on its object each time the date changes while it is
// enabled; nothing before the first change.
class BonusReleaseDateView : public engine::Component {
public:
    std::shared_ptr<AbstractBonusItem> abstractBonus;

    // "MM/dd/yyyy HH:mm:ss" by number: 03/07/2021 09:05:00.
    static std::string Format(DateTime date);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateView();

private:
    engine::Ref<engine::Text> textView_;
};
