/*
 * Decodes a sprite's PNG and splits its pixels into face, surroundings and picture by comparing
 * colours and flooding in from the edges. Both public queries go through Read, which does this
 * work on the first question about a name and answers later ones from the map. The picture is kept
 * as fractions of the sprite, so one result serves boxes of different sizes.
 */
#include "SpriteFaces.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace testing_support {

using engine::Box;

namespace {

// Channels closer than this are the same colour.
constexpr int kSameColour = 40;
// A face is at least this opaque.
constexpr int kFaceAlpha = 128;

// The sprite's pixels as RGBA bytes, row by row from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
    bool Same(int x, int y, int otherX, int otherY) const {
        const std::uint8_t *a = At(x, y), *b = At(otherX, otherY);
        // Alpha counts like the colours, and a difference of exactly 40 still passes.
        for (int c = 0; c < 4; ++c)
            if (std::abs(a[c] - b[c]) > kSameColour) return false;
        return true;
    }
};

Pixels Load(const std::string& path) {
    Pixels pixels;
    SDL_Surface* file = IMG_Load(path.c_str());
    if (!file) return pixels;
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(file, SDL_PIXELFORMAT_RGBA32, 0)) {
        pixels.width = rgba->w;
        pixels.height = rgba->h;
        pixels.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
        // Copied row by row because a surface's pitch may exceed width * 4, while At expects rows
        // without padding.
        for (int y = 0; y < rgba->h; ++y)
            SDL_memcpy(&pixels.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->w) * 4],
                       static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                       static_cast<std::size_t>(rgba->w) * 4);
        SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(file);
    return pixels;
}

}  // namespace

SpriteFaces::SpriteFaces(std::string folder) : folder_(std::move(folder)) {}

float SpriteFaces::Opacity(const std::string& sprite) { return Read(sprite).opacity; }

Box SpriteFaces::PictureOn(const std::string& sprite, const Box& box) {
    const Box& part = Read(sprite).picture;
    // An empty part goes back unscaled: only its min above max means anything, not its place.
    if (part.max.x <= part.min.x) return part;
    const engine::Vector2 size = box.max - box.min;
    return {{box.min.x + size.x * part.min.x, box.min.y + size.y * part.min.y},
            {box.min.x + size.x * part.max.x, box.min.y + size.y * part.max.y}};
}

// The face is what its row shows in the sprite's middle column (its colours run from top to
// bottom). What differs from the face and is enclosed by it, not reached from the sprite's edge
// through its rim and shadow, is the picture.
const SpriteFaces::Face& SpriteFaces::Read(const std::string& sprite) {
    if (const auto found = read_.find(sprite); found != read_.end()) return found->second;
    // The entry is made before the file is read, so each early return leaves the defaults in the
    // map and a failed file is not tried again. References into a std::map survive later
    // insertions.
    Face& face = read_[sprite];
    const Pixels pixels = Load(folder_ + "/" + sprite + ".png");
    const int w = pixels.width, h = pixels.height;
    // Also stops a failed load, whose empty pixel vector At must not index.
    if (w < 3 || h < 3) return face;
    face.opacity = static_cast<float>(pixels.At(w / 2, h / 2)[3]) / 255;
    if (pixels.At(w / 2, h / 2)[3] < kFaceAlpha) return face;
    std::vector<char> plain(static_cast<std::size_t>(w * h)), outside(plain.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) plain[static_cast<std::size_t>(y * w + x)] = pixels.Same(x, y, w / 2, y);
    std::vector<int> todo;
    // Face pixels stop the flood. A pixel is marked as it is queued, so it enters the list once
    // and the loop below ends.
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const auto i = static_cast<std::size_t>(y * w + x);
        if (plain[i] || outside[i]) return;
        outside[i] = 1;
        todo.push_back(static_cast<int>(i));
    };
    for (int x = 0; x < w; ++x) {
        reach(x, 0);
        reach(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        reach(0, y);
        reach(w - 1, y);
    }
    while (!todo.empty()) {
        const int x = todo.back() % w, y = todo.back() / w;
        todo.pop_back();
        reach(x - 1, y);
        reach(x + 1, y);
        reach(x, y - 1);
        reach(x, y + 1);
    }
    // Starting values are inside out, so right stays below left when no enclosed pixel is found.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const auto i = static_cast<std::size_t>(y * w + x); !plain[i] && !outside[i]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < left) return face;
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Rows count down but fractions count up, so the bottom row gives the lower edge; + 1 takes in
    // the last pixel whole. With h = 100, rows 20 to 59 become 0.4 to 0.8.
    face.picture = {{static_cast<float>(left) / fw, 1 - static_cast<float>(bottom + 1) / fh},
                    {static_cast<float>(right + 1) / fw, 1 - static_cast<float>(top) / fh}};
    return face;
}

}  // namespace testing_support
