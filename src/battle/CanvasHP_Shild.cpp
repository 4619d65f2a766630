/*
 * Looks up the main camera once at Start and turns the canvas toward it every frame, doing nothing
 * without a camera.
 */
#include "battle/CanvasHP_Shild.h"

#include "platform/render/Camera.h"

void CanvasHP_Shild::Start() {
    if (engine::Camera* camera = engine::Camera::main()) tCam = &camera->gameObject();
}

void CanvasHP_Shild::Update() {
    const engine::GameObject* camera = tCam.Get();
    if (!camera) return;
    engine::Vector3 toCamera = camera->transform().position() - transform().position();
    // Dropping the height difference keeps the canvas upright when the camera is above it.
    toCamera.y = 0;
    transform().SetForward(toCamera);
}
