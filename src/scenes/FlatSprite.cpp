/*
 * Hangs the sprite on a child of its own, since the flattening turn is local: the parent can turn
 * freely and the picture turns with it.
 */
#include "scenes/FlatSprite.h"

namespace scenes {

engine::SpriteRenderer* AddFlatPicture(engine::GameObject& parent, const std::string& sprite, float size) {
    engine::GameObject* picture = engine::GameObject::Create("Picture", &parent.transform());
    picture->transform().SetLocalRotation(FlatOnTheWater());
    picture->transform().SetLocalScale(engine::Vector3::One() * size);
    auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    return renderer;
}

}  // namespace scenes
