#pragma once
#include <cstdint>

// The states of a battle, as the in-battle menu holds them.
enum class NGameMenuState : std::int32_t { Normal = 0, Pause = 1, Win = 2, Loss = 3, Loading = 4, Shop = 5 };
