#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace engine {

// A sprite in the world, by name, with its tint. Nothing is drawn; its state is what the game
// sets and tests read.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color = Color::White();
    Material material;
};

}  // namespace engine
