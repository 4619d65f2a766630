#pragma once

struct SDL_Surface;

namespace engine {

// A texture on the GPU, uploaded once from an image in memory.
class GlTexture {
public:
    // Any SDL surface; it is converted to RGBA bytes on the way. A surface that cannot be converted
    // gives an empty texture (id 0).
    explicit GlTexture(SDL_Surface& surface);
    // Width x height pixels of RGBA bytes, rows from the top.
    GlTexture(int width, int height, const unsigned char* rgba);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Upload(int rowLength, const void* rgba);
    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
