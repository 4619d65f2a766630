#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

// A perspective camera. Nothing is rendered; it maps between the world, the viewport (0..1 from
// the lower left) and the screen in pixels, as the game's UI placement and aiming need.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // x, y in the viewport; z the distance in front of the camera (negative behind it).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    // x, y in screen pixels; z as above.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const;
    float aspect() const;
    // tan(fieldOfView / 2), worked out again only when the field of view changes.
    float tanHalfFieldOfView() const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();

private:
    mutable float tanFieldOfView_ = 0;      // the field of view the tangent below is of
    mutable float tanHalfFieldOfView_ = 0;  // tan(0 / 2)
};

}  // namespace engine
