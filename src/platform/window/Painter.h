#pragma once
#include <optional>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Widgets.h"
#include "platform/window/TextRasteriser.h"

namespace engine {

class GlTexture;
class QuadBatch;
class TextCache;

// A rectangle on the screen in pixels from the lower left.
using Box = RectTransform::ScreenRect;

// Channel by channel, as a tint colours what it is laid on.
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// How a text is laid out in its box.
struct TextLayout {
    int pixelSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;  // at the box's width (else only at its line breaks)
    bool bold = false;
};

// Draws the shapes the UI is made of, in screen pixels, through the batch.
class Painter {
public:
    Painter(QuadBatch& batch, TextCache& texts) : batch_(batch), texts_(texts) {}

    // What follows turns by `degrees` (counter-clockwise) about `pivot`; 0 for upright.
    void SetTurn(Vector2 pivot, float degrees);
    // What follows shows only inside `clip` (none: anywhere).
    void SetClip(const std::optional<Box>& clip);
    // A rectangle of plain colour.
    void Fill(const Box& box, Color colour);
    // Its outline, `thickness` pixels inside the box.
    void Outline(const Box& box, float thickness, Color colour);
    // A picture stretched over the box (null: plain colour), shown in part as a fill: from the
    // left (or bottom) edge, or round from its centre, a bottom corner or the bottom edge.
    void Picture(const Box& box, const GlTexture* picture, Color tint,
                 ImageFillMethod fill = ImageFillMethod::Horizontal, float amount = 1);
    // A text inside the box, cut off at its edges.
    void Write(const Box& box, const std::string& text, const TextLayout& layout, Color colour);
    // The width Write wraps a text at in the box; 0: only at its line breaks.
    static int WrapWidth(const Box& box, const TextLayout& layout);
    // Where Write lays a text of that size in the box (before cutting it off at the box's edges).
    static Box Placed(const Box& box, TextSize size, TextAlignment alignment);

private:
    // The part of `box` shown with its texture coordinates, cut to `clip`.
    void Part(const GlTexture* texture, const Box& box, const Box& uv, const Box& clip, Color tint);
    void Radial(const Box& box, const GlTexture* picture, Color tint, Vector2 centre, float start,
                float sweep);
    Vector2 Turned(Vector2 point) const;

    QuadBatch& batch_;
    TextCache& texts_;
    Vector2 pivot_{0, 0};
    float cos_ = 1, sin_ = 0;
};

}  // namespace engine
