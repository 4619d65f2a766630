#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// The battle's menu and result under the canvas: the health panel ("Canvas/Health"), the pause
// button and panel ("Canvas/Pause", "Canvas/PausePanel/Resume"), the result panel
// ("Canvas/Result" with "Win", "Loss", "Menu", "Next", "DoubleGold" and its counters), and the
// scene objects that run them ("GameMenu" with NGameMenu, "Score" with ScoreResult).
void BuildBattleHud(engine::GameObject& canvas);

}  // namespace scenes
