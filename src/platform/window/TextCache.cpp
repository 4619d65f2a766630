/*
 * Keeps a texture for each distinct text and style, and ages them by counting frames. Get stamps
 * an entry with the current frame; EndFrame advances the count and is the only place that drops
 * entries, so a returned pointer holds at least until then.
 */
#include "platform/window/TextCache.h"

#include <SDL.h>

#include <algorithm>

#include "platform/window/GlTexture.h"

namespace engine {

namespace {
// A text unused for this many frames (about five seconds) is dropped.
constexpr std::uint64_t kKeepFrames = 300;
}  // namespace

TextCache::TextCache(std::string fontFile, std::string boldFontFile)
    : rasteriser_(std::move(fontFile), std::move(boldFontFile)) {}

TextCache::~TextCache() = default;

const GlTexture* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, LineAlignment lines,
                                bool bold) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    // The zero byte ends the text: without it "A1" at size 4 and "A" at size 14 would both start
    // "A14/".
    key_.assign(text).push_back('\0');
    key_.append(std::to_string(pixelSize)).push_back('/');
    key_.append(std::to_string(wrapWidth)).push_back('/');
    key_.push_back(static_cast<char>('0' + static_cast<int>(lines)));
    key_.push_back(bold ? 'b' : 'r');
    if (auto found = entries_.find(key_); found != entries_.end()) {
        found->second.lastUsed = frame_;
        return found->second.texture.get();
    }
    Entry entry{nullptr, frame_};
    if (SDL_Surface* surface = rasteriser_.Rasterise(text, pixelSize, wrapWidth, lines, bold)) {
        entry.texture = std::make_unique<GlTexture>(*surface);
        SDL_FreeSurface(surface);
        ++rasterised_;
    }
    return entries_.emplace(key_, std::move(entry)).first->second.texture.get();
}

void TextCache::EndFrame() {
    ++frame_;
    // The sweep runs every 300 frames, so a text last used at frame 10 survives the one at 300
    // (290 unused) and goes at 600.
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_,
                  [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
