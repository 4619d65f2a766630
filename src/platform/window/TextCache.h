#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/window/TextRasteriser.h"

namespace engine {

class GlTexture;

// Texts rasterised in white (tinted when drawn), once per text, size, wrap width and line
// alignment: a text drawn again is not rasterised again. Texts not drawn for a while are dropped,
// so changing numbers do not pile up.
class TextCache {
public:
    TextCache(std::string fontFile, std::string boldFontFile);
    ~TextCache();

    // The text at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at its line breaks); null
    // for an empty text or when there is no font.
    const GlTexture* Get(const std::string& text, int pixelSize, int wrapWidth, LineAlignment lines,
                         bool bold);
    // Ends a frame: what was not asked for in the last few seconds goes.
    void EndFrame();
    // Texts rasterised so far in the run.
    int rasterised() const { return rasterised_; }

private:
    struct Entry {
        std::unique_ptr<GlTexture> texture;
        std::uint64_t lastUsed = 0;
    };
    TextRasteriser rasteriser_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;  // reused for each look-up
    std::uint64_t frame_ = 0;
    int rasterised_ = 0;
};

}  // namespace engine
