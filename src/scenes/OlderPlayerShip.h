#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// The older branch's fixed player ship "Ship" at the origin facing +z, tagged "Player": its rigid
// body and hull box, the engine (ShipPlayer), the helm models' turner, the battle screen's
// controller (BoatController, with the boarding target finder and the scanner), the setter that
// shows one of the four ship models ("Ship/Corvette" ... "Ship/Frigate", each with its hull, rig,
// sails, flag, helm, rudder, camera points and two rows of four guns, "GunsLeft/Gun0" ...), the wind
// indicator with the sails ("Ship/WindShow"), the camera's rest point ("Ship/CamStart") and the aim marker
// ("Ship/AimPoint"). The camera "Main Camera" under "CamParent" follows its camera point.
engine::GameObject* BuildOlderPlayerShip();

}  // namespace scenes
