#pragma once
#include <functional>
#include <string>

namespace engine {

// A text rasterised in white on a GL texture, rows from the top; id 0: nothing to show.
struct WorldTextImage {
    unsigned texture = 0;
    int width = 0;
    int height = 0;
};

// Gives the image of a text at a font size in pixels; the window rasterises its texts once and
// keeps them while they are asked for, so a text drawn each frame is not rasterised again.
using WorldTextSource = std::function<WorldTextImage(const std::string& text, int fontSize)>;

}  // namespace engine
