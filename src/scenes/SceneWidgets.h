#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Widgets.h"

namespace scenes {

// Scene-building helpers for UI: objects are placed by their RectTransform in design pixels.

// The height the screens are laid out for; a window of another size scales them by its height.
inline constexpr int kDesignHeight = 1080;

// The width of the panels that open in the middle of the menu: clear of the hangar's panel on its
// right and of the bonus timer and the side buttons on its left, on a 4:3 screen too (1440 units
// wide).
inline constexpr float kMiddleWidth = 640;
// A panel over the middle of the menu, laid at (0, 60): it hides the main screen's buttons whole.
inline constexpr engine::Vector2 kMiddlePanel{kMiddleWidth, 640};

// What a text button looks like: a warm face with dark writing, readable over sea and panels.
inline constexpr engine::Color kButtonColor{0.93f, 0.70f, 0.28f, 1};
inline constexpr engine::Color kButtonTextColor{0.12f, 0.08f, 0.03f, 1};
// Behind a window that wants the whole screen: the game dimmed.
inline constexpr engine::Color kDimColor{0, 0, 0, 0.6f};

// A root object that is the whole screen, laid out in design pixels under a UI root.
engine::GameObject* ScreenCanvas(const std::string& name);

// A text whose "[key]" tokens are replaced once the localizer is ready (hidden until then).
engine::GameObject* LocalizedText(const std::string& name, engine::GameObject& parent,
                                  const std::string& text, engine::Vector2 position, int fontSize = 36);

// Anchor points in a parent: the middle of its left and of its right side.
inline constexpr engine::Vector2 kLeftSide{0, 0.5f};
inline constexpr engine::Vector2 kRightSide{1, 0.5f};

// Anchors the widget at a point of its parent (fractions of its rectangle); its anchored position
// is measured from there, so that it keeps to that side whatever the screen's shape.
void AnchorAt(engine::GameObject& widget, engine::Vector2 anchor);

// The widget covers its parent whatever the screen's shape.
void FillParent(engine::GameObject& widget);

// An empty rectangle of that size, placed in its parent.
engine::GameObject* Area(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                         engine::Vector2 size);

// An Area with a panel background, whose body hides what lies under it: a panel that opens over
// another one is read alone.
engine::GameObject* Panel(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                          engine::Vector2 size);

// A panel that lies on the world alone, which shows a little through its body.
engine::GameObject* SeeThroughPanel(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 position, engine::Vector2 size);

// An opaque plain body over the whole of its parent, corners and edges too: what it stands over
// is hidden.
engine::GameObject* ScreenCover(const std::string& name, engine::GameObject& parent);

// A text that the game fills itself (numbers, prices): shown as written, never localized.
engine::Text* Label(const std::string& name, engine::GameObject& parent, engine::Vector2 position,
                    int fontSize = 36);

// The text laid over its line from `left` to `right` of its parent's middle, written against
// `alignment`'s side.
engine::Text* Spread(engine::Text& text, float left, float right, engine::TextAlignment alignment);

// How far a button's caption keeps from the sides of its face.
inline constexpr float kCaptionInset = 10;

// A button whose child "Text" holds a localized caption on its face, in the button colours.
engine::GameObject* TextButton(const std::string& name, engine::GameObject& parent,
                               const std::string& caption, engine::Vector2 position);

// A text button in the menu's column down the left side of the screen, at height `y`.
engine::GameObject* SideButton(const std::string& name, engine::GameObject& canvas,
                               const std::string& caption, float y);

// Runs `action` on every click of the button on `button`.
void OnClick(engine::GameObject& button, std::function<void()> action);

}  // namespace scenes
