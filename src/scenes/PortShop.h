#pragma once
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"

class MainScript;

namespace scenes {

// The port's trigger zone round its position: what is inside it is in the port.
inline constexpr engine::Vector3 kPortZone{120, 40, 120};

// The port ahead of the ship's start, "Port" at (0, 0, 400): its trigger zone (ShopTrig), the
// harbour's sound that the shop turns on, and under the canvas the port-entry button
// "IntoShop", the money texts and the shop panel "ShopPanel" with its goods ("Repair", "Cores",
// "Speed", "CoresPerShot", "Life") and its back button "Back", run by "Shop".
void BuildPortShop(engine::GameObject& canvas, engine::GameObject& ship, MainScript& battle);

}  // namespace scenes
