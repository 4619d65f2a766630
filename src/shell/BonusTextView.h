#pragma once
#include <memory>

#include "foundation/AbstractTextView.h"
#include "platform/core/Event.h"
#include "shell/AbstractBonusItem.h"

// Base of the texts that show something of a bonus: while enabled, each raise of the bonus
// event the subclass names rewrites the text on the object.
class BonusTextView : public AbstractTextView {
public:
    std::shared_ptr<AbstractBonusItem> abstractBonus;

    void OnEnable() override;
    void OnDisable() override;

    virtual void UpdateView() = 0;

protected:
    virtual engine::Event<>& Trigger(AbstractBonusItem& bonus) const = 0;
};
