#pragma once

namespace scenes {

// "Loca_1": the player's ship root "Ship" (it spawns the ship chosen in the hangar) with the
// wind indicator under it, the wind, the "Main Camera" behind the ship, the controls' canvas and
// the sea round it all.
void BuildBattleScene();

}  // namespace scenes
