#pragma once

namespace scenes {

// The main menu: Play and Settings on the canvas, and the settings panel with the sound and
// music switches and volume sliders; every button clicks.
void BuildMenuScene();

}  // namespace scenes
