#pragma once
#include "platform/core/GameObject.h"

class MapController;

namespace scenes {

// The older battle's controls and read-outs under the canvas, bound to the player's ship's
// BoatController, ShipPlayer and WindDetector: the wheel, the sail and anchor buttons, the side,
// fire and boarding buttons with the boarding bars, the cores and money read-outs with the coin
// animator, and the sea map with its button. Returns the map.
MapController* BuildOlderBattleScreen(engine::GameObject& canvas, engine::GameObject& ship);

}  // namespace scenes
