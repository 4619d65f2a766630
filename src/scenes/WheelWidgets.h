#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// The prize wheel in the menu: the button that opens it ("PrizeWheel"), the panel shown when
// no free spin is armed ("PrizeWheelLock"), and the wheel ("Spinner", its panel
// "Spinner/Panel" with the spin button "Spin"). While the wheel is open Play, Settings, the
// ship buttons, the daily bonus and the wheel button are hidden. Built after the menu's
// buttons and the daily bonus, and before the bonus handlers.
void BuildPrizeWheel(engine::GameObject& canvas);

}  // namespace scenes
