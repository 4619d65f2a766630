#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// Base of text components: finds the text on the same object when created. Subclasses that
// override Awake call this one first.
class AbstractTextView : public engine::Component {
public:
    void Awake() override;

protected:
    AbstractTextView() = default;

    engine::Ref<engine::Text> TextView;
};
