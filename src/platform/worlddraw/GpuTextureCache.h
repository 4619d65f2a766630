#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Texture2D;

// The run's images on the GPU: the materials' textures and the sprites, each image decoded and
// uploaded once a run, whichever textures carry it (a scene made again makes its textures again,
// from the same images), and a white texture for what has no image. Needs a current GL context for
// its whole life.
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
    // What a texture showed when it was last asked for.
    struct Seen {
        std::weak_ptr<const Texture2D> owner;  // tells a texture from a later one at the same address
        std::uint64_t version = 0;             // of the image it held
        unsigned id = 0;
    };
    // The decoded image as a new GL texture, or 0; materials repeat theirs (surfaces tile and
    // drift), sprites end at their edges.
    unsigned Upload(std::string_view encoded, bool repeat);

    unsigned white_ = 0;
    // The image's GL texture, uploaded the first time any texture carries it.
    unsigned Image(const std::string& encoded);

    std::unordered_map<const Texture2D*, Seen> textures_;
    std::unordered_map<std::string, unsigned> images_;   // by the encoded image; 0: not an image
    std::unordered_map<std::string, unsigned> sprites_;  // 0: no image
    int uploads_ = 0;
};

}  // namespace engine
