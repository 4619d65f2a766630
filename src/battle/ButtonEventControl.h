#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

// Press feedback of a button: it takes the pressed scale while held down.
class ButtonEventControl : public engine::Component {
public:
    engine::Vector3 pressedScale{1, 1, 1};
    engine::Vector3 startScale{1, 1, 1};  // the scale it was created with

    void Awake() override;
    void OnPress();
    void OnRelease();
};
