#pragma once
#include "battle/WindDirectionShow.h"
#include "platform/core/GameObject.h"

namespace scenes {

// The arrows spread along the strip and the background, under the indicator's object.
void AddWindIndicatorParts(WindDirectionShow& show);

// Under the ship, just above the water: an object "WindShow" with the indicator of type Show
// (WindDirectionShow or its older variant), its strip of arrows and its red background.
template <class Show>
Show* BuildWindIndicator(engine::GameObject& ship) {
    engine::GameObject* indicator = engine::GameObject::Create("WindShow", &ship.transform());
    indicator->transform().SetLocalPosition({0, 0.1f, 0});
    Show* show = indicator->AddComponent<Show>();
    AddWindIndicatorParts(*show);
    return show;
}

}  // namespace scenes
