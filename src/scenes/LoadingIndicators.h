#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// What moves on the loading screen: a spinner, a turning wheel and a label with running dots.
// All three follow game time, so they stand still while the game is paused.
void BuildLoadingIndicators(engine::GameObject& canvas);

}  // namespace scenes
