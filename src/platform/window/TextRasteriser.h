#pragma once
#include <map>
#include <string>
#include <utility>

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

enum class LineAlignment { Left, Center, Right };

// The pixel size of a rasterised text.
struct TextSize {
    int width = 0, height = 0;
};

// Texts rasterised in white with SDL2_ttf, each font size opened once. It needs no display, so
// what a text measures can be asked without a window.
class TextRasteriser {
public:
    TextRasteriser(std::string fontFile, std::string boldFontFile);
    ~TextRasteriser();
    TextRasteriser(const TextRasteriser&) = delete;
    TextRasteriser& operator=(const TextRasteriser&) = delete;

    // The text at `pixelSize` (at most the largest size drawn), wrapped at `wrapWidth` pixels (0:
    // only at its line breaks), for the caller to free; null for an empty text or without a font.
    SDL_Surface* Rasterise(const std::string& text, int pixelSize, int wrapWidth, LineAlignment lines,
                           bool bold);
    // The size Rasterise gives the text; zero where it gives nothing.
    TextSize Measure(const std::string& text, int pixelSize, int wrapWidth, bool bold);

private:
    _TTF_Font* Font(int pixelSize, bool bold);

    std::string fontFiles_[2];
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    bool fontMissingLogged_ = false;
};

}  // namespace engine
