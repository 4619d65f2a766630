#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Keeps the water plane under its target: every frame it takes the target's x and z and keeps
// its own height, so the sea never ends.
class WaterMoverInfinity : public engine::Component {
public:
    engine::Ref<engine::GameObject> tTarget;

    void Update() override;
};
