/*
 * Builds UI objects in layers: Area makes a named child with a rectangle, and the panels, labels
 * and buttons add their image, text or click parts to it. AnchorAt, FillParent and Spread then
 * reshape that rectangle, so they need a widget that already has one. Anchors decide what
 * sizeDelta means: a plain size when they meet in one point, a difference from the parent's size
 * when they are spread.
 */
#include "scenes/SceneWidgets.h"

#include "foundation/LocalizeUIText.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"

namespace scenes {

engine::GameObject* ScreenCanvas(const std::string& name) {
    auto* canvas = engine::GameObject::Create(name);
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::UIRoot>()->manualHeight = kDesignHeight;
    return canvas;
}

engine::GameObject* Area(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                         engine::Vector2 size) {
    auto* object = engine::GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

// Both anchors meet in one point, so sizeDelta remains the widget's own size. The anchored
// position keeps its numbers but is now measured from the new point, so callers choose it with
// that anchor in mind.
void AnchorAt(engine::GameObject& widget, engine::Vector2 anchor) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
}

void FillParent(engine::GameObject& widget) {
    auto* rect = widget.GetComponent<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->anchoredPosition = {0, 0};
    // With the anchors on opposite corners, zero means no difference from the parent's size; a
    // size left over from Area would make the widget that much larger than its parent.
    rect->sizeDelta = {0, 0};
}

namespace {

// The panels' deep blue, as their bodies show it at mid-height.
constexpr engine::Color kPanelBody{0.13f, 0.21f, 0.35f, 1};

engine::GameObject* PanelOf(const std::string& sprite, const std::string& name, engine::GameObject& parent,
                            engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* panel = Area(name, parent, position, size);
    panel->AddComponent<engine::Image>()->sprite = sprite;
    return panel;
}

}  // namespace

engine::GameObject* Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                          engine::Vector2 size) {
    return PanelOf("window_panel", name, parent, position, size);
}

engine::GameObject* SeeThroughPanel(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 position, engine::Vector2 size) {
    return PanelOf("panel", name, parent, position, size);
}

engine::GameObject* ScreenCover(const std::string& name, engine::GameObject& parent) {
    // The zero size is only a placeholder, since FillParent sets the whole rectangle next.
    engine::GameObject* cover = Area(name, parent, {0, 0}, {0, 0});
    FillParent(*cover);
    cover->AddComponent<engine::Image>()->color = kPanelBody;
    return cover;
}

engine::Text* Label(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                    int fontSize) {
    auto* label = Area(name, parent, position, {600, 80})->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->color = engine::Color::White();
    return label;
}

// The centre is the mean of the two edges and the width their difference: -290 and 290 give x 0
// and width 580. Keep `left` below `right`, or the width turns negative. The height and y stay as
// they were.
engine::Text* Spread(engine::Text& text, float left, float right, engine::TextAlignment alignment) {
    auto* rect = text.GetComponent<engine::RectTransform>();
    rect->anchoredPosition.x = (left + right) / 2;
    rect->sizeDelta.x = right - left;
    text.alignment = alignment;
    return &text;
}

engine::GameObject* LocalizedText(const std::string& name, engine::GameObject& parent,
                                  const std::string& text, engine::Vector2 position, int fontSize) {
    engine::Text* label = Label(name, parent, position, fontSize);
    // The raw text goes in before the localizer component is attached, so the component finds the
    // tokens in place from the start.
    label->text = text;
    label->gameObject().AddComponent<LocalizeUIText>();
    return &label->gameObject();
}

engine::GameObject* TextButton(const std::string& name, engine::GameObject& parent,
                               const std::string& caption, engine::Vector2 position) {
    auto* object = Area(name, parent, position, {400, 100});
    object->AddComponent<engine::Image>()->color = kButtonColor;
    object->AddComponent<engine::Button>();
    engine::GameObject* text = LocalizedText("Text", *object, caption, {0, 0});
    text->GetComponent<engine::Text>()->color = kButtonTextColor;
    // The caption is written on the face, a little in from its sides, whatever size it is given.
    auto* rect = text->GetComponent<engine::RectTransform>();
    // Stretched over the face, the caption follows when a caller resizes the button afterwards.
    // The negative width is the inset on both sides: 380 on the 400-wide face, 320 once SideButton
    // makes it 340.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {-2 * kCaptionInset, 0};
    return object;
}

engine::GameObject* SideButton(const std::string& name, engine::GameObject& canvas,
                               const std::string& caption, float y) {
    // Centred 220 from the left edge and 340 wide, the face spans 50 to 390. On a 1440-wide screen
    // a centred panel of kMiddleWidth starts at 400, so widening the button or moving it right
    // soon makes them overlap.
    engine::GameObject* button = TextButton(name, canvas, caption, {220, y});
    AnchorAt(*button, kLeftSide);
    button->GetComponent<engine::RectTransform>()->sizeDelta = {340, 90};
    return button;
}

// Adds a listener and keeps earlier ones, so two calls on one button run both actions per click.
// The object must carry a Button.
void OnClick(engine::GameObject& button, std::function<void()> action) {
    button.GetComponent<engine::Button>()->onClick.AddListener(std::move(action));
}

}  // namespace scenes
