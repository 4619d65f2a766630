#pragma once
#include "platform/core/Event.h"
#include "shell/BaseButtonController.h"

// The fire button: a click orders a broadside.
class ButtonFirePush : public BaseButtonController {
public:
    struct Statics {
        engine::Event<> FireAction;
    };
    static Statics& S();

    void ButtonClicked() override;
};
