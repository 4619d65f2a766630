#include "platform/worlddraw/CameraView.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {

// World to eye: p -> toEye * (p - eye), a turn followed by a move.
Matrix4x4 ViewMatrix(Vector3 eye, Quaternion toEye) { return Matrix4x4::TRS(toEye * -eye, toEye, {1, 1, 1}); }

// Distance of a point (in the eye's axes) beyond a side plane of the given slope and length.
float BeyondSide(float lateral, float z, float slope, float length) { return (lateral - z * slope) / length; }

}  // namespace

CameraView::CameraView(const Camera& camera)
    : eye_(camera.transform().position()),
      toEye_(camera.transform().rotation().Inverse()),
      near_(camera.nearClipPlane),
      far_(camera.farClipPlane),
      tanVertical_(camera.tanHalfFieldOfView()),
      tanHorizontal_(tanVertical_ * camera.aspect()),
      lengthVertical_(std::sqrt(1 + tanVertical_ * tanVertical_)),
      lengthHorizontal_(std::sqrt(1 + tanHorizontal_ * tanHorizontal_)),
      view_(ViewMatrix(eye_, toEye_)),
      projection_(Matrix4x4::Perspective(camera.fieldOfView, camera.aspect(), near_, far_)),
      viewProjection_(projection_ * view_) {}

bool CameraView::Sees(Vector3 center, float radius) const {
    const Vector3 p = toEye_ * (center - eye_);
    if (p.z + radius < near_ || p.z - radius > far_) return false;
    return BeyondSide(p.x, p.z, tanHorizontal_, lengthHorizontal_) <= radius &&
           BeyondSide(-p.x, p.z, tanHorizontal_, lengthHorizontal_) <= radius &&
           BeyondSide(p.y, p.z, tanVertical_, lengthVertical_) <= radius &&
           BeyondSide(-p.y, p.z, tanVertical_, lengthVertical_) <= radius;
}

}  // namespace engine
