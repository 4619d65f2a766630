/*
 * Draws the elements recorded in the last GUI pass, each as a background for its kind, then its
 * image, then its text. Paint sorts indices rather than the elements, turns each top-down
 * rectangle into a bottom-up box, and moves the text's left and top insets as the toggle square,
 * the image or a window's title takes up room. All colours are multiplied by the element's own.
 */
#include "platform/window/GuiPainter.h"

#include <algorithm>

#include "platform/gui/GUI.h"
#include "platform/window/Painter.h"
#include "platform/window/SpriteLibrary.h"

namespace engine {

namespace {

// The skin: what a style's name stands for.
constexpr Color kBoxBackground{0.08f, 0.08f, 0.1f, 0.72f};
constexpr Color kButtonBackground{0.32f, 0.33f, 0.36f, 0.92f};
constexpr Color kButtonEdge{0.62f, 0.64f, 0.68f, 1};
constexpr Color kWindowBackground{0.12f, 0.12f, 0.14f, 0.9f};
constexpr Color kScrollBackground{0, 0, 0, 0.25f};
constexpr int kDefaultFontSize = 14;
constexpr float kPadding = 4;
constexpr float kTitleHeight = 20;

// Only the left and top insets vary with what else the control shows; right and bottom keep the
// plain padding.
Box Inset(const Box& box, float left, float top) {
    return {{box.min.x + left, box.min.y + kPadding}, {box.max.x - kPadding, box.max.y - top}};
}

}  // namespace

void GuiPainter::Paint(int screenHeight) {
    const auto& elements = GUI::LastPass();
    order_.resize(elements.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Higher depths are drawn first and so end up underneath. The sort is stable, so equal depths
    // keep the order they were recorded in: depths 0, -1, 0 are drawn as elements 0, 2, 1.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](std::size_t a, std::size_t b) { return elements[a].depth > elements[b].depth; });
    const float height = static_cast<float>(screenHeight);
    for (const std::size_t index : order_) {
        const GUI::Element& e = elements[index];
        // GUI rectangles count from the top of the screen.
        const Box box{{e.rect.x, height - e.rect.y - e.rect.height},
                      {e.rect.x + e.rect.width, height - e.rect.y}};
        // Where the image and text begin inside the box; the cases below move them.
        float left = kPadding, top = kPadding;
        switch (e.kind) {
            case GUI::Kind::Box:
                painter_.Fill(box, Multiply(kBoxBackground, e.color));
                break;
            case GUI::Kind::Button:
                painter_.Fill(box, Multiply(kButtonBackground, e.color));
                painter_.Outline(box, 1, Multiply(kButtonEdge, e.color));
                break;
            case GUI::Kind::Toggle: {
                // The square is as high as the control but at most 18 pixels, and is centred on
                // its height.
                const float side = std::min(box.max.y - box.min.y, 18.0f);
                const float y = box.center().y - side / 2;
                painter_.Outline({{box.min.x, y}, {box.min.x + side, y + side}}, 2,
                                 Multiply(kButtonEdge, e.color));
                left += side;
                break;
            }
            case GUI::Kind::Window:
                painter_.Fill(box, Multiply(kWindowBackground, e.color));
                painter_.Outline(box, 1, Multiply(kButtonEdge, e.color));
                // (20 - 14) / 2 = 3 pixels above a title aligned to the top, which centres a line
                // of the default size in the title's height.
                top = (kTitleHeight - kDefaultFontSize) / 2;
                break;
            case GUI::Kind::ScrollView:
                painter_.Fill(box, Multiply(kScrollBackground, e.color));
                break;
            case GUI::Kind::Label:
                break;
        }
        if (!e.image.empty()) {
            // The image is a square that fills the height between the paddings. In a box 30 high
            // its side is 22, and the text's left inset goes from 4 to 30.
            const float side = box.max.y - box.min.y - 2 * kPadding;
            const Box picture{{box.min.x + left, box.min.y + kPadding},
                              {box.min.x + left + side, box.max.y - kPadding}};
            painter_.Picture(picture,
                             images_.File(imageFolder_ + "/" + e.image + ".bytes", "the image " + e.image),
                             e.color);
            left += side + kPadding;
        }
        // A font size of zero or less means the default. The alignment is cast by number, so the
        // GUI's enum must list its values in the same order as TextAlignment.
        const TextLayout layout{
            e.style.fontSize > 0 ? e.style.fontSize : kDefaultFontSize,
            static_cast<TextAlignment>(static_cast<int>(e.style.alignment)), e.style.wordWrap,
            e.style.fontStyle == FontStyle::Bold || e.style.fontStyle == FontStyle::BoldAndItalic};
        painter_.Write(Inset(box, left, top), e.text, layout, Multiply(e.style.textColor, e.color));
    }
}

}  // namespace engine
