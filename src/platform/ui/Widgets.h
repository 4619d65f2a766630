#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIEvent.h"

namespace engine {

// UI widgets are data components: nothing is drawn; the runner and tests read their state and
// press them by object path (see UI.h).

// A widget's rectangle inside its parent's: anchors are fractions of the parent widget's
// rectangle, the anchored position is an offset from the anchor point. A widget on a root object
// is a canvas: the whole screen.
class RectTransform : public Component {
public:
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};

    // The pivot's point in ScreenRectangle() (and in ShownRectangle(), which scales about it), in
    // pixels from the lower left: where the widget is drawn and tapped.
    Vector2 ScreenPosition() const;
    // The rectangle on the screen, in pixels from the lower left: each corner is its anchor's
    // point in the rectangle of the nearest widget above it (the screen when there is none, or
    // when that widget is a canvas) plus its offset. Under a UI root the offsets are in its design
    // units (the screen's height counts `manualHeight` units), elsewhere in pixels. Where the
    // scenes lay their widgets out side by side.
    struct ScreenRect {
        Vector2 min, max;
        bool Contains(Vector2 point) const {
            return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
        }
        Vector2 center() const { return (min + max) * 0.5f; }
    };
    ScreenRect ScreenRectangle() const;
    // The screen rectangle grown or shrunk about its pivot by the object's scale (a pulsing
    // button, the hangar's chosen ship): where the widget is drawn, and where fingers land on it.
    ScreenRect ShownRectangle() const;
    // Screen pixels per unit of this widget's offsets: 1, or screen height / `manualHeight` under
    // a UI root.
    float UnitScale() const;
    // The anchored position that puts the pivot at a screen point (pixels from the lower left),
    // whatever the anchors and the UI root's scale; the current one when the screen has no size.
    Vector2 AnchoredPositionAt(Vector2 screenPoint) const;

    // The lower-left and upper-right corners relative to their anchors. Setting one corner
    // keeps the other where it is.
    Vector2 offsetMin() const {
        return anchoredPosition - Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
    }
    Vector2 offsetMax() const {
        return anchoredPosition + Vector2{sizeDelta.x * (1 - pivot.x), sizeDelta.y * (1 - pivot.y)};
    }
    void SetOffsetMin(Vector2 corner);
    void SetOffsetMax(Vector2 corner);
};

// A widget drawn with a colour: texts and images. Fades and dimming change its alpha.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Fingers may land on it. An object whose graphics are all switched off or no targets is not
    // hit (UIRaycaster); an image that is a target also blocks what lies behind it.
    bool raycastTarget = true;

    void SetAlpha(float alpha) { color.a = alpha; }
    // Every graphic on `root` and its descendants, shown or hidden, gets `alpha`.
    static void SetAlphaInChildren(GameObject& root, float alpha);
};

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { color = Color::Black(); }

    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
};

// A label of the UI toolkit (another text widget, with its own start and update).
class UILabel : public Component {
public:
    std::string text;
    Color color = Color::White();
};

enum class ImageFillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    std::string sprite;        // a sprite's name; empty: no picture
    Vector2 spriteSize{0, 0};  // the picture's size in pixels, as the content gives it
    float fillAmount = 1;
    ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
};

// Active, enabled and interactable (itself and every canvas group above it): clicks count.
class Selectable : public Component {
public:
    bool interactable = true;
    bool IsInteractable() const;
};

class Button : public Selectable {
public:
    UIEvent<> onClick;
    // A press by the player: runs the listeners when the button can be pressed.
    bool Press();
};

class ToggleGroup;

class Toggle : public Selectable {
public:
    UIEvent<bool> onValueChanged;
    bool isOn() const { return isOn_; }
    // Raises onValueChanged when it changes; switching on turns the group's others off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // Flips it, as a tap does; in a group that allows no switching off, a toggle that is on stays on.
    bool Press();

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnDestroy() override;

private:
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;
    float value() const { return value_; }
    void SetValue(float v);  // clamped (and rounded); raises onValueChanged on change
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    // A finger on the slider at a screen point: when it can be worked, it takes the value there,
    // from minValue at the left edge of its object's rectangle as drawn to maxValue at the right
    // (as SetValue does).
    void SetValueAt(Vector2 screenPoint);

private:
    float Constrain(float v) const;
    float value_ = 0;
};

class InputField : public Selectable {
public:
    int characterLimit = 0;  // 0: none
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    const std::string& text() const { return text_; }
    void SetText(const std::string& t);  // raises onValueChanged on change
    void Type(const std::string& t);     // as the player types and confirms: onEndEdit too

private:
    std::string text_;
};

// Pointer press, release and click on a widget, bound by the scene to the game's handlers.
class PointerEvents : public Component {
public:
    UIEvent<> onPointerDown;
    UIEvent<> onPointerUp;
    UIEvent<> onPointerClick;
};

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
