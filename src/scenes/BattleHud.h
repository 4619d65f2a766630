#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// The battle's menu and result under the canvas: the health panel ("Canvas/Health"), the pause
// button and panel ("Canvas/Pause", "Canvas/PausePanel/Resume"), the way to the menu shown in the
// pause and with the result ("Canvas/Menu"), the result panel, hidden until the result
// ("Canvas/Result" with "Win", "Loss", "Next", "DoubleGold" and its counters), and the scene
// objects that run them ("GameMenu" with NGameMenu, "Score" with ScoreResult).
void BuildBattleHud(engine::GameObject& canvas);

// Puts the pause panel, the result and the way to the menu over the widgets made after the hud
// (the older battle's controls), so that they show, and take the taps, in front of them.
void BringBattleMenusToFront(engine::GameObject& canvas);

}  // namespace scenes
