#pragma once
#include <cstdint>

// The side of the player's ship whose guns fire.
enum class DirectionAttack : std::int32_t { Center = 0, Left = 1, Right = 2 };
