#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A small world-space canvas over the player's ship that keeps facing the main camera.
class CanvasHP_Shild : public engine::Component {
public:
    engine::Ref<engine::GameObject> tCam;  // the main camera's object

    void Start() override;
    void Update() override;
};
