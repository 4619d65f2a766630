/*
 * Decodes image bytes held in memory through SDL2_image into tightly packed RGBA, turned upside
 * down for GL.
 */
#include "platform/worlddraw/RgbaImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

std::optional<RgbaImage> RgbaImage::Decode(std::string_view encoded) {
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!stream) return std::nullopt;
    // The 1 makes SDL_image close the stream, even when loading fails.
    SDL_Surface* loaded = IMG_Load_RW(stream, /*freesrc*/ 1);
    if (!loaded) return std::nullopt;
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    RgbaImage image{rgba->w, rgba->h, {}};
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(row * static_cast<std::size_t>(image.height));
    SDL_LockSurface(rgba);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are copied singly because `pitch` may include padding. With a height of 3, source row 0
    // lands in row 2.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixels.data() + row * static_cast<std::size_t>(image.height - 1 - y),
                    source + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
