#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A follow camera: after every other update of the frame it eases round behind its target and up
// to a height above it, at a fixed distance, and looks at it.
class FollowCam : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float distance = 10;
    float height = 5;          // above the target
    float rotationDamping = 0; // yaw easing per second
    float heightDamping = 0;   // height easing per second

    void LateUpdate() override;
};
