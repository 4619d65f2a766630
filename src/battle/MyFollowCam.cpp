/*
 * Places the camera around its target and lets drag pushes fade out over the following frames.
 * RotateX and RotateY add to a glide and raise its flag; Update poses the camera first and only
 * then lets Glide move the angles, so a push shows one Update later.
 */
#include "battle/MyFollowCam.h"

#include <cmath>
#include <limits>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace {
constexpr float kStartPitch = 20;
constexpr float kYawPerPixel = 0.05f;
constexpr float kPitchPerPixel = 0.01f;
constexpr float kYawDecay = 0.8f;
constexpr float kPitchDecay = 0.7f;

// Shrinks a glide; one that has sunk below the normal floats is over. (Scaling a subnormal by
// 0.8 or 0.7 rounds back up to it, so without this the glide would never reach 0.)
float Decay(float glide, float factor) {
    const float next = glide * factor;
    return std::fabs(next) < std::numeric_limits<float>::min() ? 0.0f : next;
}
}  // namespace

void MyFollowCam::Start() {
    dist = (minDist + maxDist) * 0.5f;
    angleX = kStartPitch;
}

void MyFollowCam::Update() {
    if (engine::GameObject* target = tTarget.Get()) {
        const engine::Transform& t = target->transform();
        // Only the target's heading enters the orbit, so its pitch and roll do not tilt the
        // camera.
        const engine::Quaternion orbit =
            engine::Quaternion::Euler(0, t.eulerAngles().y, 0) * engine::Quaternion::Euler(angleX, angleY, 0);
        transform().SetPosition(t.position() - orbit * engine::Vector3::Forward() * dist);
        transform().LookAt(t.position());
    }
    Glide();
}

void MyFollowCam::Glide() {
    if (stateY == 1) {
        // A drag of 100 pixels adds 5 degrees, then 4, then 3.2, about 25 in total.
        angleY += dY;
        dY = Decay(dY, kYawDecay);
        if (dY == 0) stateY = 0;
    }
    if (stateX == 1) {
        // The clamp holds the angle at its limit while the glide itself goes on dying down.
        angleX = engine::Mathf::Clamp(angleX + dX, minAngleX, maxAngleX);
        dX = Decay(dX, kPitchDecay);
        if (dX == 0) stateX = 0;
    }
}

void MyFollowCam::SetDist(float k) { dist = minDist + (maxDist - minDist) * engine::Mathf::Clamp01(k); }

// A drag along x turns the view about the vertical axis, hence the Y names.
void MyFollowCam::RotateX(float distX) {
    stateY = 1;
    dY += distX * kYawPerPixel;
}

void MyFollowCam::RotateY(float distY) {
    stateX = 1;
    dX += distY * kPitchPerPixel;
}
