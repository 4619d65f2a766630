#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"

namespace scenes {

// Scene-building helpers for UI: objects are placed by their RectTransform in design pixels.

// A text whose "[key]" tokens are replaced once the localizer is ready (hidden until then).
engine::GameObject* LocalizedText(const std::string& name, engine::GameObject& parent,
                                  const std::string& text, engine::Vector2 position, int fontSize = 36);

// A button whose child "Text" holds a localized caption.
engine::GameObject* TextButton(const std::string& name, engine::GameObject& parent,
                               const std::string& caption, engine::Vector2 position);

// Runs `action` on every click of the button on `button`.
void OnClick(engine::GameObject& button, std::function<void()> action);

}  // namespace scenes
