/*
 * Adapts the text cache to the world's drawing: each call asks for an unwrapped, regular-weight
 * image, and a default WorldTextImage stands for none.
 */
#include "platform/window/WorldTexts.h"

#include "platform/window/GlTexture.h"
#include "platform/window/TextCache.h"

namespace engine {

WorldTextSource WorldTexts(TextCache& texts) {
    return [&texts](const std::string& text, int fontSize) {
        const GlTexture* image = texts.Get(text, fontSize, 0, LineAlignment::Center, false);
        return image ? WorldTextImage{image->id(), image->width(), image->height()} : WorldTextImage{};
    };
}

}  // namespace engine
