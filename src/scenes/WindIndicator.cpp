#include "scenes/WindIndicator.h"

#include <string>

#include "platform/render/SpriteRenderer.h"

namespace scenes {

namespace {
constexpr int kWindArrows = 5;
constexpr float kArrowSpacing = 12;  // along the 60-unit strip

engine::SpriteRenderer* Sprite(const std::string& name, engine::GameObject& parent, engine::Vector3 position,
                               const std::string& sprite) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = {1, 1, 1, 0};
    return renderer;
}
}  // namespace

void AddWindIndicatorParts(WindDirectionShow& show) {
    engine::GameObject& indicator = show.gameObject();
    for (int i = 0; i < kWindArrows; ++i)
        show.tArrows.emplace_back(&Sprite("Arrow" + std::to_string(i), indicator,
                                          {0, 0.1f, kArrowSpacing * static_cast<float>(kWindArrows - i)},
                                          "wind_arrow")
                                       ->gameObject());
    engine::SpriteRenderer* back = Sprite("WindBack", indicator, {}, "wind_back");
    back->color = show.colWinBackEmpty;
    show.tWindBack = &back->gameObject();
}

}  // namespace scenes
