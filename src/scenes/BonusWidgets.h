#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// The daily bonus in the menu, under "DailyBonus": the panel that each grant opens and that a
// tap collects coin by coin ("DailyBonus/Panel"), and the time left to the next grant with its
// date ("DailyBonus/Timer"). Built before the bonus handlers, so that it hears their first check.
void BuildDailyBonus(engine::GameObject& canvas);

}  // namespace scenes
