#pragma once
#include <algorithm>

#include "platform/gui/GUI.h"

namespace CustomCode {

// The grid of a debug menu page, from the screen size: cells of W / (2 × columns) by
// H / (rows + 2) pixels (integer division) in the right half of the screen, and the title box
// over the first five rows.
struct DebugMenuLayout {
    int dx = 0;
    int dy = 0;
    engine::Rect MenuRect;

    DebugMenuLayout(int W, int H, int gridX, int gridY)
        : dx(gridX == 0 ? 0 : W / (2 * gridX)),
          dy(H / (gridY + 2)),
          MenuRect{static_cast<float>(W / 2), 0, static_cast<float>(gridX * dx), static_cast<float>(5 * dy)} {}

    // The title box's look: the skin's box, anchored at the upper left, its font scaled to the box.
    static engine::GUIStyle TitleStyle(const engine::Rect& menuRect) {
        engine::GUIStyle style = engine::GUI::skin().box;
        style.fontSize = static_cast<int>(std::min(menuRect.height, menuRect.width) / 18);
        style.alignment = engine::TextAnchor::UpperLeft;
        return style;
    }
};

}  // namespace CustomCode
