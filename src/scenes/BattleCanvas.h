#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"

namespace scenes {

// The battle's on-screen controls under "Canvas": the steering wheel ("Canvas/Wheel", lower
// left), the sail and anchor buttons ("Canvas/Sail", "Canvas/Anchor") and the fire button
// ("Canvas/Fire"), lower right.
engine::GameObject* BuildBattleCanvas();

inline constexpr engine::Vector2 kLowerLeft{0, 0};
inline constexpr engine::Vector2 kLowerRight{1, 0};

// An image of that sprite and size, anchored in its parent.
engine::GameObject* Widget(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, const std::string& sprite);

// A button anchored lower right that shrinks a little while a finger holds it.
engine::GameObject* PressableButton(const std::string& name, engine::GameObject& parent,
                                    engine::Vector2 position, const std::string& sprite);

// The steering wheel, "Wheel", lower left.
void BuildSteeringWheel(engine::GameObject& canvas);

}  // namespace scenes
