/*
 * Walks the scenes' object trees and turns the state of their widgets into fills, pictures and
 * text on a Painter. Paint collects the roots and starts Visit on each; Visit hands alpha and clip
 * down the tree as arguments and passes an object that has a rectangle to PaintWidgets, which
 * draws its components from back to front. The painter holds one turn and one clip at a time, so
 * both are set again for each object drawn and reset when the pass ends.
 */
#include "platform/window/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/WidgetOrder.h"
#include "platform/ui/Widgets.h"
#include "platform/window/SpriteLibrary.h"

namespace engine {

namespace {

// The tints of a selectable's own image, as a phone's UI shows them.
constexpr Color kPressed{0.78f, 0.78f, 0.78f, 1};
constexpr Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};
constexpr Color kTrack{0, 0, 0, 0.45f};
constexpr Color kTrackFill{0.95f, 0.78f, 0.25f, 1};
constexpr Color kMark{1, 1, 1, 1};

Color Faded(Color colour, float alpha) { return {colour.r, colour.g, colour.b, colour.a * alpha}; }

// A finger is down on the box.
bool Pressed(const Box& box) {
    return std::any_of(Input::touches().begin(), Input::touches().end(), [&](const Touch& touch) {
        return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled &&
               box.Contains(touch.position);
    });
}

// The tint a selectable on the object gives its image.
Color StateTint(const GameObject& object, const Box& box) {
    // The order of the checks matters: a finger on a selectable that cannot be worked leaves it at
    // the disabled tint.
    const auto* selectable = object.GetComponent<Selectable>();
    if (!selectable) return Color::White();
    if (!selectable->IsInteractable()) return kDisabled;
    return Pressed(box) ? kPressed : Color::White();
}

}  // namespace

void CanvasPainter::Paint() {
    WidgetOrder::Roots(roots_);
    for (const GameObject* object : roots_) Visit(*object, 1, std::nullopt);
    // The turn and clip of the last widget stay in the painter, and would otherwise apply to
    // whatever is drawn with it next.
    painter_.SetTurn({0, 0}, 0);
    painter_.SetClip(std::nullopt);
}

void CanvasPainter::Visit(const GameObject& object, float alpha, const std::optional<Box>& clip) {
    // Returning here drops the whole subtree, so children need not ask whether an object above
    // them is active.
    if (!object.activeSelf() || object.destroyed()) return;
    // A switched-off group leaves alpha as it was. Two nested groups at 0.5 give what is below
    // them 0.25.
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled())
        alpha *= group->alpha;
    if (alpha <= 0) return;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        // Set for each object, since the subtree of an earlier sibling may have left another clip
        // in the painter.
        painter_.SetClip(clip);
        PaintWidgets(object, *rect, alpha);
    }
    // The object's own widgets are already painted under the clip it was given; its RectClip
    // counts for its children only.
    const auto* rectClip = object.GetComponent<RectClip>();
    const std::optional<Box> childClip = rectClip ? rectClip->Cut(clip) : clip;
    for (const Transform* child : object.transform().children()) Visit(child->gameObject(), alpha, childClip);
}

void CanvasPainter::PaintWidgets(const GameObject& object, const RectTransform& rect, float alpha) {
    const Box box = rect.ShownRectangle();
    const Vector2 size = box.max - box.min;
    // The pivot is a fraction of the box: with a left edge at 100, a width of 200 and a pivot of
    // 0.25, the widget turns about x = 150.
    const Vector2 pivot{box.min.x + size.x * rect.pivot.x, box.min.y + size.y * rect.pivot.y};
    painter_.SetTurn(pivot, object.transform().eulerAngles().z);
    const auto shown = [](const Component* c) { return c && c->enabled(); };
    if (const auto* image = object.GetComponent<Image>(); shown(image)) {
        // Without a sprite name the picture is null, as it is in Painter::Fill, and the box is
        // filled with the tint alone.
        const GlTexture* picture = image->sprite.empty() ? nullptr : sprites_.Sprite(image->sprite);
        const Color tint = Multiply(image->color, StateTint(object, box));
        painter_.Picture(box, picture, Faded(tint, alpha), image->fillMethod, image->fillAmount);
    }
    if (const auto* slider = object.GetComponent<Slider>(); shown(slider)) {
        // Track, filled part and knob are drawn in that order, each over the last. In a box from x
        // 100 to 300, a normalized value of 0.25 puts the knob's middle at 150. A box 20 high
        // gives a knob 12 wide that stands out 6 above and below it.
        const float a = alpha * (slider->IsInteractable() ? 1 : 0.5f);
        const float x = box.min.x + size.x * std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
        const float knob = size.y * 0.3f;
        painter_.Fill(box, Faded(kTrack, a));
        painter_.Fill({box.min, {x, box.max.y}}, Faded(kTrackFill, a));
        painter_.Fill({{x - knob, box.min.y - knob}, {x + knob, box.max.y + knob}}, Faded(kMark, a));
    }
    if (const auto* toggle = object.GetComponent<Toggle>(); shown(toggle) && toggle->isOn()) {
        // A quarter is taken off each side, so a 40 by 40 toggle shows a 20 by 20 mark in its
        // middle.
        const Vector2 inset = size * 0.25f;
        painter_.Fill({box.min + inset, box.max - inset},
                      Faded(kMark, alpha * (toggle->IsInteractable() ? 1 : 0.5f)));
    }
    if (const auto* field = object.GetComponent<InputField>(); shown(field)) {
        painter_.Fill(box, Faded(Color::White(), alpha));
        // The text is half as high as the field, rounded down: 22 pixels in a field 45 high.
        painter_.Write(box, field->text(),
                       {static_cast<int>(size.y * 0.5f), TextAlignment::MiddleLeft, false},
                       Faded(Color::Black(), alpha));
    }
    if (const auto* text = object.GetComponent<Text>(); shown(text))
        painter_.Write(box, text->text, LayoutOf(*text, rect), Faded(text->color, alpha));
    if (const auto* label = object.GetComponent<UILabel>(); shown(label))
        painter_.Write(box, label->text, LayoutOf(*label, box), Faded(label->color, alpha));
}

TextLayout CanvasPainter::LayoutOf(const Text& text, const RectTransform& rect) {
    // The font size is in the same units as the widget's offsets, so it scales with them: 14 at
    // 1.5 pixels per unit is written 21 pixels high.
    return {static_cast<int>(std::lround(static_cast<float>(text.fontSize) * rect.UnitScale())),
            text.alignment};
}

TextLayout CanvasPainter::LayoutOf(const UILabel&, const Box& box) {
    // A UILabel has no font size of its own, so its box decides: 40 pixels high gives text of 24.
    return {static_cast<int>((box.max.y - box.min.y) * 0.6f), TextAlignment::MiddleCenter};
}

}  // namespace engine
