#pragma once

namespace scenes {

// The main menu: Play and Settings on the canvas, the settings panel with the sound and music
// switches, the hangar with the wallet, and the statistics panel.
void BuildMenuScene();

}  // namespace scenes
