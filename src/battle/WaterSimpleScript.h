#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/render/MeshRenderer.h"

// Drifts the water's texture: each physics step adds offestValue to its material's main
// texture offset.
class WaterSimpleScript : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> rend;
    engine::Vector2 offestValue;  // per physics step, set by the scene

    void Start() override;
    void FixedUpdate() override;
};
