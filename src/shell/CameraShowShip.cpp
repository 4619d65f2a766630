/*
 * Blends the camera from its pose at the call to the ship's view point, then runs the callback.
 * Update counts one second down to zero and turns it into the blend factor; the countdown runs
 * even without a camera or a target, so the caller still gets its answer.
 */
#include "shell/CameraShowShip.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "shell/CameraViewPortOnShip.h"
#include "shell/ShipCoreController.h"

void CameraShowShip::Start() { TakeCamera(); }

// The hangar may ask for its first flight before this component's first frame.
void CameraShowShip::TakeCamera() {
    if (tCam_) return;
    if (engine::Camera* camera = engine::Camera::main()) tCam_ = &camera->gameObject();
}

void CameraShowShip::MoveCamToShip(ShipCoreController& ship, std::function<void()> endMove) {
    TakeCamera();
    if (tCam_) {
        // The start is the camera's present pose, so a flight that replaces another goes on
        // without a jump; the replaced callback is dropped.
        vPosStart_ = tCam_->transform().position();
        qRotStart_ = tCam_->transform().rotation();
    }
    const auto* viewPort = ship.GetComponent<CameraViewPortOnShip>();
    engine::Transform* target = viewPort ? viewPort->GetViewPort() : nullptr;
    targetCamTransform_ = target ? &target->gameObject() : nullptr;
    lerpPersent_ = 1;
    endMove_ = std::move(endMove);
    isMoving_ = true;
}

void CameraShowShip::Update() {
    if (lerpPersent_ > 0) {
        lerpPersent_ -= engine::Time::deltaTime();
        // With 0.25 s left, t is 0.75. The last step may pass zero, and the clamp then puts the
        // camera exactly on the target.
        const float t = engine::Mathf::Clamp01(1 - lerpPersent_);
        if (tCam_ && targetCamTransform_) {
            const engine::Transform& target = targetCamTransform_->transform();
            tCam_->transform().SetPositionAndRotation(
                engine::Vector3::Lerp(vPosStart_, target.position(), t),
                engine::Quaternion::Lerp(qRotStart_, target.rotation(), t));
        }
    }
    if (lerpPersent_ <= 0 && isMoving_) {
        isMoving_ = false;
        // The callback may start the next flight: take it out first.
        auto endMove = std::move(endMove_);
        endMove_ = nullptr;
        if (endMove) endMove();
    }
}
