#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/math/SameBits.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {

// A camera's side planes through the eye, as slopes in the (lateral, z) planes, with the lengths
// that turn an offset from a plane into a distance; worked out again only when the field of view
// or the aspect changes.
struct ViewSides {
    float fieldOfView = 0, aspect = 0;  // what the values below are of
    float tanVertical = 0, tanHorizontal = 0, lengthVertical = 1, lengthHorizontal = 1;

    void Follow(const Camera& camera) {
        const float nowAspect = camera.aspect();
        if (SameBits(camera.fieldOfView, fieldOfView) && SameBits(nowAspect, aspect)) return;
        fieldOfView = camera.fieldOfView;
        aspect = nowAspect;
        tanVertical = camera.tanHalfFieldOfView();
        tanHorizontal = tanVertical * aspect;
        lengthVertical = std::sqrt(1 + tanVertical * tanVertical);
        lengthHorizontal = std::sqrt(1 + tanHorizontal * tanHorizontal);
    }
};

// Distance of a point (in the camera's axes) beyond a side plane of the given slope and length.
float BeyondSide(float lateral, float z, float slope, float length) { return (lateral - z * slope) / length; }

struct SeenBy {
    explicit SeenBy(const Camera* camera) : camera(camera) {}

    const Camera* camera;
    ViewSides sides;
    Quaternion eyeRotation = Quaternion::Identity();  // what toEye undoes
    Quaternion toEye = Quaternion::Identity().Inverse();

    // The turn from the world into the eye's axes, made again only when the eye turned.
    const Quaternion& ToEye(const Quaternion& rotation) {
        if (!SameBits(rotation, eyeRotation)) {
            eyeRotation = rotation;
            toEye = rotation.Inverse();
        }
        return toEye;
    }
};

bool Sees(SeenBy& by, Vector3 center, float radius) {
    const Camera& camera = *by.camera;
    const Transform& eye = camera.transform();
    const Vector3 p = by.ToEye(eye.rotation()) * (center - eye.position());
    if (p.z + radius < camera.nearClipPlane || p.z - radius > camera.farClipPlane) return false;
    by.sides.Follow(camera);
    const ViewSides& v = by.sides;
    return BeyondSide(p.x, p.z, v.tanHorizontal, v.lengthHorizontal) <= radius &&
           BeyondSide(-p.x, p.z, v.tanHorizontal, v.lengthHorizontal) <= radius &&
           BeyondSide(p.y, p.z, v.tanVertical, v.lengthVertical) <= radius &&
           BeyondSide(-p.y, p.z, v.tanVertical, v.lengthVertical) <= radius;
}

// The enabled cameras on active objects, asked by every visible-state check of every frame: kept
// until a lookup could find others. A camera is destroyed only after the epoch has moved, so the
// pointers are never read stale.
struct CamerasLookup {
    std::uint64_t epoch = 0;  // the world's epochs start at 1
    std::vector<SeenBy> cameras;
};

std::vector<SeenBy>& Cameras() {
    CamerasLookup& lookup = PerRun<CamerasLookup>();
    const std::uint64_t epoch = World::Get().lookupEpoch();
    if (lookup.epoch != epoch) {
        lookup.cameras.clear();
        for (const Camera* camera : FindObjectsOfType<Camera>()) lookup.cameras.emplace_back(camera);
        lookup.epoch = epoch;
    }
    return lookup.cameras;
}

}  // namespace

bool MeshRenderer::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    const Vector3 scale = transform().lossyScale();
    const float radius =
        boundsRadius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    const Vector3 center = transform().position();
    for (SeenBy& by : Cameras())
        if (Sees(by, center, radius)) return true;
    return false;
}

}  // namespace engine
