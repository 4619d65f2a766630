#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// Base of button components: from its first frame, a click of the button on the same object
// calls ButtonClicked. Subclasses that override Start or OnDestroy call these first.
class BaseButtonController : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    virtual void ButtonClicked() = 0;

protected:
    engine::Ref<engine::Button> button;
};
