#pragma once
#include <cstdint>

// The screens of the main menu.
enum class NMenuState : std::int32_t {
    Normal = 0,
    Settings = 1,
    Select = 2,
    Statistic = 3,
    Loading = 4,
    Exit = 5
};
