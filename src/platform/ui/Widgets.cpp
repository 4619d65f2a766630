/*
 * Computes widget rectangles in screen pixels and carries out the state changes of the controls.
 * ScreenRectangle lays a widget out inside the nearest ancestor that has a rectangle, and
 * ShownRectangle then applies the transform's scale, so hit tests and sliders use the latter.
 * Press, SetValueAt and Type act for the player and check IsInteractable; SetIsOn, SetValue and
 * SetText do not. These setters store the new value before raising onValueChanged, and raise
 * nothing when the value stays the same.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIRoot.h"

namespace engine {

Vector2 RectTransform::ScreenPosition() const {
    const ScreenRect area = ScreenRectangle();
    return {area.min.x + (area.max.x - area.min.x) * pivot.x,
            area.min.y + (area.max.y - area.min.y) * pivot.y};
}

float RectTransform::UnitScale() const {
    const auto* root = gameObject().GetComponentInParent<UIRoot>();
    if (!root || root->manualHeight <= 0) return 1;
    // Pixels per design unit: a screen 1920 pixels high with a manualHeight of 1280 gives 1.5.
    return static_cast<float>(Screen::height()) / static_cast<float>(root->manualHeight);
}

Vector2 RectTransform::AnchoredPositionAt(Vector2 screenPoint) const {
    const float scale = UnitScale();
    // Keeps the current position rather than divide by a zero scale.
    if (scale <= 0) return anchoredPosition;
    return anchoredPosition + (screenPoint - ScreenPosition()) / scale;
}

namespace {

RectTransform::ScreenRect WholeScreen() {
    return {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

}  // namespace

RectTransform::ScreenRect RectTransform::ScreenRectangle() const {
    // An object without a parent fills the screen, whatever its anchors and offsets say.
    if (!transform().parent()) return WholeScreen();
    RectTransform::ScreenRect parent = WholeScreen();
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (const auto* above = t->gameObject().GetComponent<RectTransform>()) {
            parent = above->ScreenRectangle();
            break;
        }
    const Vector2 size = parent.max - parent.min;
    const float scale = UnitScale();
    // Anchors are fractions of the parent, but offsets are design units and need the scale. In a
    // parent 1000 pixels wide from x 0, anchors at 0.5, offsets of -50 and 50 and a scale of 1.5
    // give x 425 to 575.
    const Vector2 low = offsetMin() * scale, high = offsetMax() * scale;
    return {{parent.min.x + anchorMin.x * size.x + low.x, parent.min.y + anchorMin.y * size.y + low.y},
            {parent.min.x + anchorMax.x * size.x + high.x, parent.min.y + anchorMax.y * size.y + high.y}};
}

RectTransform::ScreenRect RectTransform::ShownRectangle() const {
    const ScreenRect laidOut = ScreenRectangle();
    const Vector2 at{laidOut.min.x + (laidOut.max.x - laidOut.min.x) * pivot.x,
                     laidOut.min.y + (laidOut.max.y - laidOut.min.y) * pivot.y};
    const Vector3 scale = transform().lossyScale();
    const auto scaled = [&](Vector2 p) {
        return Vector2{at.x + (p.x - at.x) * scale.x, at.y + (p.y - at.y) * scale.y};
    };
    const Vector2 a = scaled(laidOut.min), b = scaled(laidOut.max);
    // A negative scale swaps the corners, so min and max are sorted again.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void RectTransform::SetOffsetMin(Vector2 corner) {
    // Read before the size changes, so that the opposite corner stays put. With max x 100, a
    // corner at 20 and pivot 0.5, the width becomes 80 and the position 60.
    const Vector2 max = offsetMax();
    sizeDelta = max - corner;
    anchoredPosition = corner + Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMax(Vector2 corner) {
    const Vector2 min = offsetMin();
    sizeDelta = corner - min;
    anchoredPosition = min + Vector2{sizeDelta.x * pivot.x, sizeDelta.y * pivot.y};
}

void Graphic::SetAlphaInChildren(GameObject& root, float alpha) {
    for (Graphic* graphic : root.GetComponentsInChildren<Graphic>(true)) graphic->SetAlpha(alpha);
}

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<CanvasGroup>(); group && !group->interactable)
            return false;
    return true;
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    isOn_ = on;
    // The others go off, and their listeners run, before this toggle's own listeners hear of the
    // change.
    if (on && group()) group()->NotifyToggleOn(*this);
    onValueChanged.Invoke(on);
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    // A tap on the chosen toggle of a group without allowSwitchOff changes nothing, yet counts as
    // taken.
    if (!(isOn_ && group() && !group()->allowSwitchOff)) SetIsOn(!isOn_);
    return true;
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = this->group()) old->UnregisterToggle(*this);
    group_ = group;
    if (group) {
        group->RegisterToggle(*this);
        // A toggle that joins while on becomes the group's choice.
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

float Slider::Constrain(float v) const {
    // The ends may be given in either order, but std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    v = Constrain(v);
    // Compared after constraining: at a maximum of 10, setting 12 again raises nothing.
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

void Slider::SetValueAt(Vector2 screenPoint) {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect || !IsInteractable()) return;
    const RectTransform::ScreenRect area = rect->ShownRectangle();
    const float width = area.max.x - area.min.x;
    // On a slider drawn from x 100 to 300, a finger at 150 gives 0.25, which is 2 in a range of 0
    // to 8. Points beyond the ends count as the ends, and a zero width gives minValue.
    const float along = width > 0 ? std::clamp((screenPoint.x - area.min.x) / width, 0.0f, 1.0f) : 0.0f;
    SetValue(minValue + (maxValue - minValue) * along);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void InputField::SetText(const std::string& t) {
    // A limit of zero or less means no limit.
    std::string limited = characterLimit > 0 && t.size() > static_cast<std::size_t>(characterLimit)
                              ? t.substr(0, static_cast<std::size_t>(characterLimit))
                              : t;
    if (limited == text_) return;
    text_ = std::move(limited);
    onValueChanged.Invoke(text_);
}

void InputField::Type(const std::string& t) {
    if (!IsInteractable()) return;
    SetText(t);
    // Raised even when the text did not change, unlike onValueChanged.
    onEndEdit.Invoke(text_);
}

}  // namespace engine
