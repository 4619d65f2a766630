#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Texture2D;

// The run's images on the GPU: the materials' textures and the sprites, each decoded and uploaded
// once (a texture again only when it was loaded with another image), and a white texture for
// what has no image. Needs a current GL context for its whole life.
class GpuTextureCache {
public:
    GpuTextureCache();
    ~GpuTextureCache();
    GpuTextureCache(const GpuTextureCache&) = delete;
    GpuTextureCache& operator=(const GpuTextureCache&) = delete;

    unsigned white() const { return white_; }
    // A material's texture; white for none, a blank one or one that cannot be decoded.
    unsigned Of(const std::shared_ptr<const Texture2D>& texture);
    // The sprite's image, Resources/Sprites/<name>.png; 0 when there is none (logged once).
    unsigned Sprite(const std::string& name);
    // Images uploaded so far.
    int uploads() const { return uploads_; }
    // Frees every image but the white one (a new run).
    void Clear();

private:
    struct Uploaded {
        std::weak_ptr<const Texture2D> owner;  // tells a texture from a later one at the same address
        const char* encoded = nullptr;         // the image it was uploaded from
        std::size_t size = 0;
        unsigned id = 0;
    };
    // The decoded image as a new GL texture, or 0; materials repeat theirs (surfaces tile and
    // drift), sprites end at their edges.
    unsigned Upload(std::string_view encoded, bool repeat);

    unsigned white_ = 0;
    std::unordered_map<const Texture2D*, Uploaded> textures_;
    std::unordered_map<std::string, unsigned> sprites_;  // 0: no image
    int uploads_ = 0;
};

}  // namespace engine
