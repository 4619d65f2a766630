/*
 * Splits a fraction into whole cells and a remainder, and finds the partly filled cell by counting
 * from the end.
 */
#include "battle/HealsBar.h"

#include <cmath>

#include "platform/math/Mathf.h"

void HealsBar::Awake() { price = 1.0f / static_cast<float>(imCells.size()); }

void HealsBar::SetValue(float fraction) {
    const int cells = static_cast<int>(imCells.size());
    if (cells == 0) return;
    // With four cells and 0.6, two whole cells fit, so iter is 4 - 2 - 1 = 1: cell 0 is empty,
    // cell 1 shows 0.4, and cells 2 and 3 are full.
    iter = engine::Mathf::Clamp(cells - static_cast<int>(fraction / price) - 1, 0, cells - 1);
    const float partial = std::fmod(fraction, price) / price;
    for (int i = 0; i < cells; ++i) {
        engine::Image* cell = imCells[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        if (i < iter)
            cell->fillAmount = 0;
        else if (i > iter)
            cell->fillAmount = 1;
        else
            cell->fillAmount = partial == 0 ? 1 : partial;  // a whole cell's worth shows full
    }
}
