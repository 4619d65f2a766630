#include "platform/window/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <set>

#include "platform/core/Debug.h"
#include "platform/window/GlTexture.h"

namespace engine {

namespace {
// A text unused for this many frames (about five seconds) is dropped.
constexpr std::uint64_t kKeepFrames = 300;
// Larger sizes are drawn at this one: no UI text needs more, and the atlas stays small.
constexpr int kLargestSize = 256;
}  // namespace

TextCache::TextCache(std::string fontFile, std::string boldFontFile)
    : fontFiles_{std::move(fontFile), std::move(boldFontFile)} {
    TTF_Init();
}

TextCache::~TextCache() {
    entries_.clear();
    // A bold size without its own font shares the regular one: close each font once.
    std::set<TTF_Font*> open;
    for (auto& [size, font] : fonts_)
        if (font) open.insert(font);
    for (TTF_Font* font : open) TTF_CloseFont(font);
    TTF_Quit();
}

_TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFiles_[bold].c_str(), pixelSize);
    if (!font && bold) font = Font(pixelSize, false);
    if (!font && !bold && !fontMissingLogged_) {
        fontMissingLogged_ = true;
        Debug::LogError("Window: cannot open the font " + fontFiles_[0] + " (" + TTF_GetError() +
                        "); texts are not drawn");
    }
    fonts_.emplace(key, font);
    return font;
}

const GlTexture* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, LineAlignment lines,
                                bool bold) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    pixelSize = std::min(pixelSize, kLargestSize);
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
    if (TTF_Font* font = Font(pixelSize, bold)) {
        TTF_SetFontWrappedAlign(font, lines == LineAlignment::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                      : lines == LineAlignment::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                       : TTF_WRAPPED_ALIGN_RIGHT);
        const SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth))) {
            entry.texture = std::make_unique<GlTexture>(*surface);
            SDL_FreeSurface(surface);
            ++rasterised_;
        }
    }
    return entries_.emplace(key_, std::move(entry)).first->second.texture.get();
}

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % kKeepFrames != 0) return;
    std::erase_if(entries_,
                  [this](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
