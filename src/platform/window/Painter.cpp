/*
 * Turns boxes, pictures and text into textured quads and triangles for the QuadBatch. Fill,
 * Outline, Write and Picture's straight fills end in Part, which trims the box while it is still
 * upright and then turns its corners; radial fills go to Radial, which builds a fan of triangles.
 * SetTurn and SetClip set state that later calls draw under, so they must come before the drawing
 * they are meant for.
 */
#include "platform/window/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/window/GlTexture.h"
#include "platform/window/QuadBatch.h"
#include "platform/window/TextCache.h"

namespace engine {

namespace {

constexpr float kDegrees = 3.14159265f / 180;
// A whole picture: its bottom row at the box's bottom (textures count rows from the top).
constexpr Box kWholePicture{{0, 1}, {1, 0}};

bool IsEmpty(const Box& box) { return box.max.x <= box.min.x || box.max.y <= box.min.y; }

// Where the ray from `centre` at `degrees` leaves the box.
Vector2 Exit(const Box& box, Vector2 centre, float degrees) {
    const float dx = std::cos(degrees * kDegrees), dy = std::sin(degrees * kDegrees);
    // The nearest side the ray heads for wins; directions almost parallel to a side skip it, which
    // avoids dividing by nearly zero. From the middle of a 100 by 50 box at 45 degrees, the top is
    // reached before the right side, at (75, 50).
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (box.max.x - centre.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (box.min.x - centre.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (box.max.y - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (box.min.y - centre.y) / dy);
    return {centre.x + dx * t, centre.y + dy * t};
}

LineAlignment LinesOf(TextAlignment alignment) {
    // TextAlignment runs left, center, right within each row of three: MiddleRight is 5, and 5 % 3
    // = 2 gives Right.
    switch (static_cast<int>(alignment) % 3) {
        case 0:
            return LineAlignment::Left;
        case 1:
            return LineAlignment::Center;
        default:
            return LineAlignment::Right;
    }
}

}  // namespace

void Painter::SetTurn(Vector2 pivot, float degrees) {
    pivot_ = pivot;
    cos_ = std::cos(degrees * kDegrees);
    sin_ = std::sin(degrees * kDegrees);
}

void Painter::SetClip(const std::optional<Box>& clip) {
    if (clip)
        batch_.ClipTo(clip->min, clip->max);
    else
        batch_.Unclip();
}

Vector2 Painter::Turned(Vector2 point) const {
    // Without a turn, points pass through exactly, with no rounding. Half a turn does not stop
    // here, as the sine of a rounded pi is not quite 0.
    if (sin_ == 0) return point;
    const Vector2 d = point - pivot_;
    return {pivot_.x + d.x * cos_ - d.y * sin_, pivot_.y + d.x * sin_ + d.y * cos_};
}

void Painter::Fill(const Box& box, Color colour) { Part(nullptr, box, kWholePicture, box, colour); }

void Painter::Outline(const Box& box, float thickness, Color colour) {
    const float t = thickness;
    // The bottom and top strips take the full width and the sides fit between them, so that a
    // translucent colour is not laid twice on the corners.
    Fill({box.min, {box.max.x, box.min.y + t}}, colour);
    Fill({{box.min.x, box.max.y - t}, box.max}, colour);
    Fill({{box.min.x, box.min.y + t}, {box.min.x + t, box.max.y - t}}, colour);
    Fill({{box.max.x - t, box.min.y + t}, {box.max.x, box.max.y - t}}, colour);
}

void Painter::Picture(const Box& box, const GlTexture* picture, Color tint, ImageFillMethod fill,
                      float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0 || IsEmpty(box)) return;
    const Vector2 size = box.max - box.min;
    // A full picture needs no fan of triangles, so every method then takes the single quad of the
    // horizontal case.
    switch (amount >= 1 ? ImageFillMethod::Horizontal : fill) {
        case ImageFillMethod::Horizontal:
            // The texture is cut along with the box, so the picture is uncovered rather than
            // squeezed: at 0.25, a box 200 wide shows its left 50 pixels with u from 0 to 0.25.
            return Part(picture, {box.min, {box.min.x + size.x * amount, box.max.y}}, {{0, 1}, {amount, 0}},
                        box, tint);
        case ImageFillMethod::Vertical:
            return Part(picture, {box.min, {box.max.x, box.min.y + size.y * amount}},
                        {{0, 1}, {1, 1 - amount}}, box, tint);
        case ImageFillMethod::Radial90:
            // Angles count counterclockwise from the right, so the negative sweeps run clockwise:
            // this one from straight up towards the right about the lower left corner, the next
            // from left over the top to right, the last from straight down by way of the left.
            return Radial(box, picture, tint, box.min, 90, -90 * amount);
        case ImageFillMethod::Radial180:
            return Radial(box, picture, tint, {box.center().x, box.min.y}, 180, -180 * amount);
        case ImageFillMethod::Radial360:
            return Radial(box, picture, tint, box.center(), 270, -360 * amount);
    }
}

void Painter::Radial(const Box& box, const GlTexture* picture, Color tint, Vector2 centre, float start,
                     float sweep) {
    // Every 15 degrees, and at the box's corners so that its edges stay straight.
    std::array<float, 40> steps{};
    // A sweep is at most 360 degrees: 24 steps, its end and four corners make 29 entries, which
    // fit in the array.
    std::size_t count = 0;
    const float direction = sweep < 0 ? -1.0f : 1.0f, length = std::fabs(sweep);
    for (float at = 0; at < length; at += 15) steps[count++] = at;
    steps[count++] = length;
    for (const Vector2 corner :
         {box.min, box.max, Vector2{box.min.x, box.max.y}, Vector2{box.max.x, box.min.y}}) {
        const Vector2 d = corner - centre;
        // A corner that is itself the centre, as in Radial90, lies in no direction and gives no
        // angle.
        if (std::fabs(d.x) < 1e-3f && std::fabs(d.y) < 1e-3f) continue;
        const float angle = std::atan2(d.y, d.x) / kDegrees;
        // How far along the sweep the corner lies; adding 720 keeps fmod's result from going
        // negative. For a square at Radial90 the far corner is at 45 degrees: (45 - 90) * -1 = 45,
        // which is kept when the sweep is longer than that.
        const float along = std::fmod((angle - start) * direction + 720.0f, 360.0f);
        if (along > 0 && along < length) steps[count++] = along;
    }
    // The corners were added after the regular steps, and the fan joins neighbouring entries, so
    // they must be in order.
    std::sort(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(count));
    const Vector2 size = box.max - box.min;
    const auto corner = [&](Vector2 p) {
        // Texture coordinates come from the upright point and only the position is turned, so the
        // picture turns with its box.
        return QuadBatch::Corner{Turned(p), {(p.x - box.min.x) / size.x, 1 - (p.y - box.min.y) / size.y}};
    };
    const QuadBatch::Corner middle = corner(centre);
    for (std::size_t i = 0; i + 1 < count; ++i)
        batch_.Triangle(picture, middle, corner(Exit(box, centre, start + direction * steps[i])),
                        corner(Exit(box, centre, start + direction * steps[i + 1])), tint);
}

void Painter::Part(const GlTexture* texture, const Box& box, const Box& uv, const Box& clip, Color tint) {
    if (tint.a <= 0 || IsEmpty(box)) return;
    // This trims against an upright box before the turn, apart from the clip SetClip gives the
    // batch.
    const Box shown{{std::max(box.min.x, clip.min.x), std::max(box.min.y, clip.min.y)},
                    {std::min(box.max.x, clip.max.x), std::min(box.max.y, clip.max.y)}};
    if (IsEmpty(shown)) return;
    const Vector2 size = box.max - box.min;
    const auto corner = [&](float x, float y) {
        // Texture coordinates follow the trimmed corner's place in the full box: cut at x = 25 of
        // 100, a whole picture starts at u = 0.25 and keeps its scale.
        const float fx = (x - box.min.x) / size.x, fy = (y - box.min.y) / size.y;
        return QuadBatch::Corner{
            Turned({x, y}), {uv.min.x + (uv.max.x - uv.min.x) * fx, uv.min.y + (uv.max.y - uv.min.y) * fy}};
    };
    const QuadBatch::Corner corners[4] = {corner(shown.min.x, shown.min.y), corner(shown.max.x, shown.min.y),
                                          corner(shown.max.x, shown.max.y), corner(shown.min.x, shown.max.y)};
    batch_.Quad(texture, corners, tint);
}

int Painter::WrapWidth(const Box& box, const TextLayout& layout) {
    // 0 stands for no wrapping, so a wrapped box narrower than a pixel must still give at least 1.
    return layout.wrap ? std::max(1, static_cast<int>(box.max.x - box.min.x)) : 0;
}

Box Painter::Placed(const Box& box, TextSize size, TextAlignment alignment) {
    const float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    // The remainder picks the column and the quotient the row, from the top: LowerCenter is 7, so
    // column 1 and row 2.
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    const float x = column == 0 ? box.min.x : column == 1 ? box.center().x - width / 2 : box.max.x - width;
    const float y = row == 0 ? box.max.y - height : row == 1 ? box.center().y - height / 2 : box.min.y;
    // Whole pixels keep the texture's texels on the screen's pixels; between them, linear
    // filtering would blur upright text.
    const Vector2 at{std::round(x), std::round(y)};
    return {at, {at.x + width, at.y + height}};
}

void Painter::Write(const Box& box, const std::string& text, const TextLayout& layout, Color colour) {
    if (colour.a <= 0) return;
    // LinesOf aligns the lines with each other inside the texture; Placed then puts the whole
    // block in the box. The box is also the clip below, so text too large for it is cut at its
    // edges.
    const GlTexture* texture =
        texts_.Get(text, layout.pixelSize, WrapWidth(box, layout), LinesOf(layout.alignment), layout.bold);
    if (!texture) return;
    Part(texture, Placed(box, {texture->width(), texture->height()}, layout.alignment), kWholePicture, box,
         colour);
}

}  // namespace engine
