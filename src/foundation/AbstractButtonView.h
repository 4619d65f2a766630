#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// Base of button components: the click of the button on the same object calls
// OnButtonClicked from creation until destruction. Subclasses that override Awake or
// OnDestroy call these first.
class AbstractButtonView : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnButtonClicked() = 0;

protected:
    engine::Ref<engine::Button> button;
};
