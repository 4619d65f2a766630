/*
 * Loads PNG files into GL textures on first request and keeps them, keyed by full path, until the
 * library goes. Sprite and File share that one map, so the returned pointers stay valid as it
 * grows and callers must not delete them.
 */
#include "platform/window/SpriteLibrary.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Debug.h"
#include "platform/window/GlTexture.h"

namespace engine {

SpriteLibrary::SpriteLibrary(std::string folder) : folder_(std::move(folder)) { IMG_Init(IMG_INIT_PNG); }

SpriteLibrary::~SpriteLibrary() {
    loaded_.clear();
    IMG_Quit();
}

const GlTexture* SpriteLibrary::Sprite(const std::string& name) {
    path_.assign(folder_).append("/").append(name).append(".png");
    if (const auto found = loaded_.find(path_); found != loaded_.end()) return found->second.get();
    // The log name is built only on a miss, so a repeated look-up does not pay for it.
    return Load(path_, "the sprite " + name);
}

const GlTexture* SpriteLibrary::File(const std::string& path, const std::string& what) {
    if (const auto found = loaded_.find(path); found != loaded_.end()) return found->second.get();
    return Load(path, what);
}

const GlTexture* SpriteLibrary::Load(const std::string& path, const std::string& what) {
    std::unique_ptr<GlTexture> texture;
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        texture = std::make_unique<GlTexture>(*surface);
        SDL_FreeSurface(surface);
    } else {
        Debug::LogWarning("Window: no image for " + what + " (" + IMG_GetError() +
                          "); it is drawn as a plain rectangle");
    }
    const GlTexture* result = texture.get();
    // A failure is stored as null too, which keeps the file from being tried again each frame.
    loaded_.emplace(path, std::move(texture));
    return result;
}

}  // namespace engine
