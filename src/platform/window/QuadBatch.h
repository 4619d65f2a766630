#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {

class GlTexture;

// Textured, tinted triangles in screen pixels from the lower left, drawn in the order given and
// sent to the GPU in one call per run of the same texture. The buffers keep their room from frame
// to frame, so a steady frame allocates nothing.
class QuadBatch {
public:
    // A corner: its place on the screen and on the texture (0..1, rows from the image's top).
    struct Corner {
        Vector2 position;
        Vector2 uv;
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Starts a frame on a screen of that size, over what is drawn there already (the world).
    void Begin(int width, int height);
    // A triangle of `texture` (null: plain colour).
    void Triangle(const GlTexture* texture, const Corner& a, const Corner& b, const Corner& c, Color tint);
    // Two triangles: lower left, lower right, upper right, upper left.
    void Quad(const GlTexture* texture, const Corner (&corners)[4], Color tint);
    // What follows shows only inside min..max (whole pixels, their centres inside), or anywhere.
    void ClipTo(Vector2 min, Vector2 max);
    void Unclip();
    // Draws what is left.
    void End();

private:
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    void Use(unsigned texture);
    void Flush();

    std::unique_ptr<GlTexture> white_;
    unsigned program_ = 0, vertexArray_ = 0, buffer_ = 0;
    int screenUniform_ = -1;
    unsigned texture_ = 0;
    std::optional<std::array<int, 4>> scissor_;  // x, y, width, height
    std::vector<Vertex> vertices_;
};

}  // namespace engine
