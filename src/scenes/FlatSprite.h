#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/SpriteRenderer.h"

namespace scenes {

// A sprite is a picture of 1 x 1 units in its object's local XY plane, centred on its origin,
// facing -z, the picture's up along +y. This turn lays it flat, facing the sky, with the
// picture's up along the parent's forward axis: an arrow drawn pointing up points where its
// parent faces.
inline engine::Quaternion FlatOnTheWater() { return engine::Quaternion::Euler(90, 0, 0); }

// Such a flat picture of `size` units on a child "Picture" of `parent`, for objects whose own
// turn the game sets otherwise.
engine::SpriteRenderer* AddFlatPicture(engine::GameObject& parent, const std::string& sprite, float size);

}  // namespace scenes
