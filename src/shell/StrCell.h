#pragma once
#include <string>

// One prize of the wheel: its coins and the sprite that shows it. The odds depend on the
// prize's place in the wheel's table, not on `chance`.
struct StrCell {
    int price = 0;
    int chance = 0;
    std::string spr;
};
