#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CachedLookup.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {

// Distance of `p` (in the camera's axes) beyond a side plane through the eye whose slope in the
// (lateral, z) plane is `slope`.
float BeyondSide(float lateral, float z, float slope) {
    return (lateral - z * slope) / std::sqrt(1 + slope * slope);
}

bool Sees(const Camera& camera, Vector3 center, float radius) {
    const Transform& eye = camera.transform();
    const Vector3 p = eye.rotation().Inverse() * (center - eye.position());
    if (p.z + radius < camera.nearClipPlane || p.z - radius > camera.farClipPlane) return false;
    const float tanVertical = camera.tanHalfFieldOfView();
    const float tanHorizontal = tanVertical * camera.aspect();
    return BeyondSide(p.x, p.z, tanHorizontal) <= radius && BeyondSide(-p.x, p.z, tanHorizontal) <= radius &&
           BeyondSide(p.y, p.z, tanVertical) <= radius && BeyondSide(-p.y, p.z, tanVertical) <= radius;
}

// The enabled cameras on active objects, asked by every visible-state check of every frame.
struct CamerasLookup : CachedLookupList<Camera> {};

const std::vector<Camera*>& Cameras() {
    return PerRun<CamerasLookup>().Get([] { return FindObjectsOfType<Camera>(); });
}

}  // namespace

bool MeshRenderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    const Vector3 scale = transform().lossyScale();
    const float radius =
        boundsRadius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vector3 center = transform().position();
    for (const Camera* camera : Cameras())
        if (Sees(*camera, center, radius)) return true;
    return false;
}

}  // namespace engine
