#pragma once
#include <cstdint>

// The class of a player ship: the hangar's stat lock and ship buttons and the battle use it.
enum class ShipType : std::int32_t { Corvette = 0, Shooner = 1, Drakar = 2, Frigate = 3 };
