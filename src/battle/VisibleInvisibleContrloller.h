#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UIEvent.h"

// Next to a renderer: raises eventVisible when a camera comes to see it and eventInVisible when
// no camera sees it any more (looked at once a frame, after the updates).
class VisibleInvisibleContrloller : public engine::Component {
public:
    engine::UIEvent<> eventVisible;  // bound in the scene
    engine::UIEvent<> eventInVisible;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::MeshRenderer> renderer_;
    bool visible_ = false;
};
