/*
 * Gives the view point's transform, or null without a view point.
 */
#include "shell/CameraViewPortOnShip.h"

engine::Transform* CameraViewPortOnShip::GetViewPort() const {
    return cameraViewPort ? &cameraViewPort->transform() : nullptr;
}
