#pragma once
#include "shell/BaseButtonController.h"

// Opens the battle scene directly, without the loading scene.
class ButtonPlay : public BaseButtonController {
public:
    void ButtonClicked() override;
};
