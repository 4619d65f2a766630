#pragma once

namespace scenes {

// The main menu: Play and Settings on the canvas, the privacy-policy and terms-of-use buttons,
// the settings panel with the sound and music switches and volume sliders, the hangar with the
// wallet, the statistics panel, the daily bonus and the prize wheel, the offer windows and the
// booster panel; every button of the menu and its settings panel clicks.
void BuildMenuScene();

}  // namespace scenes
