#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// On each hangar ship: the point the hangar camera flies to when the ship is chosen.
class CameraViewPortOnShip : public engine::Component {
public:
    engine::Ref<engine::GameObject> cameraViewPort;

    // Null when the scene gave no view point.
    engine::Transform* GetViewPort() const;
};
