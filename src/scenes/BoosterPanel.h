#pragma once
#include <functional>

#include "platform/core/GameObject.h"

namespace scenes {

// The panel that the menu's booster button `open` fades in: the bonus for coins or a rewarded
// video, and a play button that goes into the battle (`play`) while the hangar shows a bought ship.
void BuildBoosterPanel(engine::GameObject& canvas, engine::GameObject& open, std::function<void()> play);

}  // namespace scenes
