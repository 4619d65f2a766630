#pragma once
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class Camera;

// What a camera sees, as the GPU takes it: the world turned into the camera's axes (x right, y up,
// z forward) and the perspective of its vertical field of view, its clip planes and the screen's
// aspect, so that a point lands on the pixel Camera::WorldToScreenPoint gives.
class CameraView {
public:
    explicit CameraView(const Camera& camera);

    const Matrix4x4& view() const { return view_; }
    const Matrix4x4& projection() const { return projection_; }
    const Matrix4x4& viewProjection() const { return viewProjection_; }
    Vector3 eye() const { return eye_; }
    float farClipPlane() const { return far_; }

    // Whether a sphere lies at least partly between the clip planes and inside the four sides.
    bool Sees(Vector3 center, float radius) const;

private:
    Vector3 eye_;
    Quaternion toEye_;
    float near_, far_;
    float tanVertical_, tanHorizontal_, lengthVertical_, lengthHorizontal_;
    Matrix4x4 view_, projection_, viewProjection_;
};

}  // namespace engine
