#pragma once
#include <optional>
#include <string>
#include <vector>

#include "SpriteFaces.h"
#include "platform/window/Painter.h"
#include "platform/window/TextRasteriser.h"

namespace engine {
class GameObject;
}

namespace testing_support {

// A picture on the screen as it stands.
struct ShownImage {
    std::string path;
    engine::Box box;
    int order = 0;        // what is drawn later lies over what is drawn earlier
    bool opaque = false;  // it hides what lies under it
    // On a button's face: the part of it where its sprite draws a picture (empty when none).
    engine::Box picture{{1, 1}, {0, 0}};
};

// A text as the window writes it.
struct ShownCaption {
    std::string path, text;
    engine::Box box;        // its shown rectangle
    engine::TextSize size;  // its letters, wrapped at the box's width
    int widestWord = 0;     // its widest word alone: a word wider than the box is broken
    engine::Box extent;     // where its letters land, cut at the box's edges
    int order = 0;
    // The picture it is written on (a button's face, a panel): the nearest one above it that holds
    // the middle of its box; none when its path is empty.
    ShownImage host;
};

// Every text widget and label that the window draws now, and the pictures among them, visited
// as the window visits the UI and measured with the window's font.
class ShownCaptions {
public:
    ShownCaptions(engine::TextRasteriser& fonts, SpriteFaces& sprites);
    const std::vector<ShownCaption>& captions() const { return captions_; }
    const std::vector<ShownImage>& images() const { return images_; }
    // Whether an opaque picture drawn after `caption` covers the whole of `area`.
    bool Covered(const ShownCaption& caption, const engine::Box& area) const;
    // The opaque pictures drawn after `caption` that cover part of it and not the rest.
    std::vector<ShownImage> Cutting(const ShownCaption& caption) const;

private:
    void Visit(const engine::GameObject& object, float alpha, const std::string& path,
               std::vector<ShownImage>& hosts);
    // `clip`: the window of a clip above it, which its letters show only inside.
    void Add(const std::string& path, const std::string& text, const engine::Box& box,
             const engine::TextLayout& layout, const std::vector<ShownImage>& hosts,
             const std::optional<engine::Box>& clip);

    engine::TextRasteriser& fonts_;
    SpriteFaces& sprites_;
    std::vector<ShownCaption> captions_;
    std::vector<ShownImage> images_;
    int order_ = 0;
};

// The part two boxes share (empty when min exceeds max).
engine::Box Shared(const engine::Box& a, const engine::Box& b);
// Whether `inner` lies inside `outer`, give or take `slack` pixels.
bool Inside(const engine::Box& inner, const engine::Box& outer, float slack = 0);

}  // namespace testing_support
