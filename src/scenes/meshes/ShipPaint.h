#pragma once
#include "platform/math/Color.h"
#include "shell/ShipType.h"

namespace scenes {

// A ship's colours: every class its own, so that each is known at a glance. Hulls are dark wood,
// the player's sails off-white and the enemies' dark red or black.
struct ShipPaint {
    engine::Color hull;
    engine::Color stripe;  // the band under the rail
    engine::Color sail;
    engine::Color sailBand;  // a band across the middle of each sail
    engine::Color flag;
};

ShipPaint PlayerShipPaint(ShipType type);
// By enemy class, TypeOfShip 1 to 3.
ShipPaint EnemyShipPaint(int typeOfShip);

// What every ship shares.
inline constexpr engine::Color kDeckWood{0.58f, 0.42f, 0.25f, 1};
inline constexpr engine::Color kMastWood{0.42f, 0.27f, 0.13f, 1};
inline constexpr engine::Color kBottom{0.2f, 0.13f, 0.08f, 1};  // below the water line

}  // namespace scenes
