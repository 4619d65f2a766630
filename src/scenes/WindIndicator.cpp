#include "scenes/WindIndicator.h"

#include <string>

#include "platform/render/SpriteRenderer.h"
#include "scenes/FlatSprite.h"

namespace scenes {

namespace {
constexpr int kWindArrows = 5;
constexpr float kArrowSpacing = 12;  // along the 60-unit strip
constexpr float kArrowSize = 5;
constexpr float kBackSize = 60;  // round the ship
constexpr engine::Color kUnseen{1, 1, 1, 0};
}  // namespace

// The pictures lie flat on the water pointing along the indicator's forward axis: each arrow's
// own turn (the game moves only its position), and the background's on a child of it, as the
// game turns the background itself.
void AddWindIndicatorParts(WindDirectionShow& show) {
    engine::GameObject& indicator = show.gameObject();
    for (int i = 0; i < kWindArrows; ++i) {
        engine::GameObject* arrow =
            engine::GameObject::Create("Arrow" + std::to_string(i), &indicator.transform());
        arrow->transform().SetLocalPosition({0, 0.1f, kArrowSpacing * static_cast<float>(kWindArrows - i)});
        arrow->transform().SetLocalRotation(FlatOnTheWater());
        arrow->transform().SetLocalScale(engine::Vector3::One() * kArrowSize);
        auto* sprite = arrow->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "wind_arrow";
        sprite->color = kUnseen;
        show.tArrows.emplace_back(arrow);
    }
    engine::GameObject* back = engine::GameObject::Create("WindBack", &indicator.transform());
    AddFlatPicture(*back, "wind_back", kBackSize)->color = show.colWinBackEmpty;
    show.tWindBack = back;
}

}  // namespace scenes
