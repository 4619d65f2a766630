/*
 * Keeps the whole prize in str even without widgets, since GetPrice and the wheel read it there.
 */
#include "shell/SpineCellPrice.h"

#include <string>

void SpineCellPrice::SetValue(const StrCell& cell) {
    str = cell;
    if (text) text->text = std::to_string(cell.price);
    if (image) image->sprite = cell.spr;
}
