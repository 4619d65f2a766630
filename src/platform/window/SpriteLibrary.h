#pragma once
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class GlTexture;

// The pictures the UI names, each read from its PNG file and uploaded once. A picture that cannot
// be read is logged once and drawn as a plain rectangle from then on.
class SpriteLibrary {
public:
    // Sprites are `folder`/<name>.png.
    explicit SpriteLibrary(std::string folder);
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    // The sprite of that name, or null when it has no image.
    const GlTexture* Sprite(const std::string& name);
    // Any image file, or null when it cannot be read; `what` names it in the log.
    const GlTexture* File(const std::string& path, const std::string& what);

private:
    const GlTexture* Load(const std::string& path, const std::string& what);

    std::string folder_;
    std::unordered_map<std::string, std::unique_ptr<GlTexture>> loaded_;  // null: missing
    std::string path_;                                                    // reused for each look-up
};

}  // namespace engine
