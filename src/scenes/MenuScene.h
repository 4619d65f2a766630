#pragma once

namespace scenes {

// The main menu: Play and Settings on the canvas, the settings panel with the sound and music
// switches and volume sliders, the hangar with the wallet, and the statistics panel; every
// button of the menu and its settings panel clicks.
void BuildMenuScene();

}  // namespace scenes
