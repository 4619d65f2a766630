#pragma once

namespace scenes {

// The main menu: Play and Settings on the canvas, the privacy-policy and terms-of-use buttons,
// and the settings panel with the sound and music switches.
void BuildMenuScene();

}  // namespace scenes
