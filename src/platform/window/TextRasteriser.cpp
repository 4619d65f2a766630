/*
 * Renders text to SDL surfaces with SDL_ttf, opening each pair of size and weight once. Rasterise
 * gets its font through Font, and Measure runs Rasterise and keeps only the dimensions.
 */
#include "platform/window/TextRasteriser.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <set>

#include "platform/core/Debug.h"

namespace engine {

namespace {
// Larger sizes are drawn at this one: no UI text needs more, and the atlas stays small.
constexpr int kLargestSize = 256;
}  // namespace

TextRasteriser::TextRasteriser(std::string fontFile, std::string boldFontFile)
    : fontFiles_{std::move(fontFile), std::move(boldFontFile)} {
    TTF_Init();
}

TextRasteriser::~TextRasteriser() {
    // A bold size without its own font shares the regular one: close each font once.
    std::set<TTF_Font*> open;
    for (auto& [size, font] : fonts_)
        if (font) open.insert(font);
    // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last.
    for (TTF_Font* font : open) TTF_CloseFont(font);
    TTF_Quit();
}

_TTF_Font* TextRasteriser::Font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFiles_[bold].c_str(), pixelSize);
    // The regular font is then stored under the bold key as well, so two entries can hold the same
    // pointer.
    if (!font && bold) font = Font(pixelSize, false);
    if (!font && !bold && !fontMissingLogged_) {
        fontMissingLogged_ = true;
        Debug::LogError("Window: cannot open the font " + fontFiles_[0] + " (" + TTF_GetError() +
                        "); texts are not drawn");
    }
    // A null is kept too, so a font that failed to open is not tried again for this size.
    fonts_.emplace(key, font);
    return font;
}

SDL_Surface* TextRasteriser::Rasterise(const std::string& text, int pixelSize, int wrapWidth,
                                       LineAlignment lines, bool bold) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // A request for size 400 is rendered at 256, so the surface is smaller than asked for.
    TTF_Font* font = Font(std::min(pixelSize, kLargestSize), bold);
    if (!font) return nullptr;
    // Set on each call because the font is shared and keeps the alignment of its last use.
    TTF_SetFontWrappedAlign(font, lines == LineAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : lines == LineAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                   : TTF_WRAPPED_ALIGN_RIGHT);
    const SDL_Color white{255, 255, 255, 255};
    // The caller owns the surface and must free it.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
}

// Renders the whole text to learn its size, so the result matches what Rasterise returns but costs
// as much; nothing is cached here. Without a surface the size is the default one.
TextSize TextRasteriser::Measure(const std::string& text, int pixelSize, int wrapWidth, bool bold) {
    SDL_Surface* surface = Rasterise(text, pixelSize, wrapWidth, LineAlignment::Left, bold);
    if (!surface) return {};
    const TextSize size{surface->w, surface->h};
    SDL_FreeSurface(surface);
    return size;
}

}  // namespace engine
