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

engine::GameObject* Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                          engine::Vector2 size) {
    engine::GameObject* panel = Area(name, parent, position, size);
    panel->AddComponent<engine::Image>()->sprite = "panel";
    return panel;
}

engine::Text* Label(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                    int fontSize) {
    auto* label = Area(name, parent, position, {600, 80})->AddComponent<engine::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::MiddleCenter;
    label->color = engine::Color::White();
    return label;
}

engine::GameObject* LocalizedText(const std::string& name, engine::GameObject& parent,
                                  const std::string& text, engine::Vector2 position, int fontSize) {
    engine::Text* label = Label(name, parent, position, fontSize);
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
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {-2 * kCaptionInset, 0};
    return object;
}

engine::GameObject* SideButton(const std::string& name, engine::GameObject& canvas,
                               const std::string& caption, float y) {
    engine::GameObject* button = TextButton(name, canvas, caption, {-740, y});
    button->GetComponent<engine::RectTransform>()->sizeDelta = {340, 90};
    return button;
}

void OnClick(engine::GameObject& button, std::function<void()> action) {
    button.GetComponent<engine::Button>()->onClick.AddListener(std::move(action));
}

}  // namespace scenes
