#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/NMenu.h"

namespace scenes {

// The prize wheel in the menu: the button that opens it ("PrizeWheel"), the panel shown when
// no free spin is armed ("PrizeWheelLock"), and the wheel ("Spinner", its panel
// "Spinner/Panel" with the spin button "Spin"). Like Play, the wheel's button shows only on the
// menu's main screen, and not while the wheel is open; Play, Settings, the ship buttons and the
// daily bonus are hidden then too (without a menu, the button shows whenever the wheel is
// closed). Built after the menu's buttons and the daily bonus, and before the bonus handlers.
void BuildPrizeWheel(engine::GameObject& canvas, const engine::Ref<NMenu>& menu);

}  // namespace scenes
