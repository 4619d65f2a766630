#pragma once
#include "platform/core/Event.h"
#include "shell/BaseButtonController.h"

// The sail and anchor buttons: a click toggles the sail order.
class ButtonMoveStop : public BaseButtonController {
public:
    struct Statics {
        engine::Event<> OnButtonMove;
    };
    static Statics& S();

    void ButtonClicked() override;
};
