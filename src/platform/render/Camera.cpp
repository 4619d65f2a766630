/*
 * Projects points by moving them into the camera's axes and dividing by depth times the slope of
 * the view's edge, and reverses that to get back to the world. The viewport methods do this work;
 * the screen methods only scale their x and y by the screen size, and ScreenPointToRay joins two
 * such points. The transform's rotation and position count, its scale does not.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/CachedLookup.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/math/Mathf.h"
#include "platform/math/SameBits.h"
#include "platform/system/Application.h"

namespace engine {

float Camera::aspect() const {
    // A screen without height would divide by zero, so it counts as square.
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.0f;
}

// Every visible-state check asks for it, and the field of view seldom changes.
float Camera::tanHalfFieldOfView() const {
    // The field of view is a public field that can change unannounced, so each read compares it.
    // The initial pair, 0 and tan 0, already agrees.
    if (!SameBits(fieldOfView, tanFieldOfView_)) {
        tanHalfFieldOfView_ = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
        tanFieldOfView_ = fieldOfView;
    }
    return tanHalfFieldOfView_;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& t = transform();
    const Vector3 local = t.rotation().Inverse() * (world - t.position());
    const float halfHeight = tanHalfFieldOfView();
    // A point level with the eye has no projection; it is reported at the centre with depth 0.
    if (std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, 0};
    // With a 90 degree view and aspect 2, local (2, 0, 2) gives x = 2 / (2 * 1 * 2) = 0.5, so 0.75
    // in the viewport. Behind the camera the negative z mirrors x and y, so callers must look at z
    // too.
    const float x = local.x / (local.z * halfHeight * aspect());
    const float y = local.y / (local.z * halfHeight);
    return {(x + 1) * 0.5f, (y + 1) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float halfHeight = tanHalfFieldOfView();
    // Undoes the projection: viewport x 0.75 at depth 2 gives 0.5 * 1 * 2 * 2 = 2 again in that
    // example.
    const Vector3 local{(viewport.x * 2 - 1) * halfHeight * aspect() * viewport.z,
                        (viewport.y * 2 - 1) * halfHeight * viewport.z, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(Screen::width()),
                                 screen.y / static_cast<float>(Screen::height()), screen.z});
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    // The ray starts on the near plane, not at the eye.
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

namespace {
struct MainCameraLookup : CachedLookup<Camera> {};

Camera* FindMainCamera() {
    for (GameObject* o : World::Get().ObjectsTagged("MainCamera"))
        if (!o->destroyed() && o->activeInHierarchy())
            if (auto* c = o->GetComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}
}  // namespace

// Asked every step by several components.
Camera* Camera::main() { return PerRun<MainCameraLookup>().Get(FindMainCamera); }

}  // namespace engine
