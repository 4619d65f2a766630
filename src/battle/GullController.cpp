/*
 * Keeps the flock at its full number with a single creation routine. Start and each departing gull
 * ask for that routine; it adds gulls with pauses until countGull reaches the maximum, then ends.
 * countGull rises in CreateGull and falls in OnGullDestroy, which each new gull calls through its
 * onDestroy callback.
 */
#include "battle/GullController.h"

#include "battle/GullBihaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"

namespace {
constexpr float kAhead = 200;  // the flock's centre ahead of the camera
constexpr int kRingMin = 100, kRingMax = 200;
constexpr int kHeightMin = 30, kHeightMax = 70;  // above the player
constexpr int kPauseMax = 2;                     // whole seconds between gulls: 0 or 1
}  // namespace

void GullController::Start() {
    if (engine::Camera* camera = engine::Camera::main()) tCam = &camera->gameObject();
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    tPlayer = player ? player : tCam.Get();
    StartCoroutine(Create());
}

void GullController::OnGullDestroy() {
    --countGull;
    StartCoroutine(Create());
}

engine::Routine GullController::Create() {
    // A gull may leave while the routine is still running. The second request can be dropped,
    // because the running loop reads countGull afresh after every pause.
    if (isCreate) co_return;
    isCreate = true;
    while (countGull < maxCountGull) {
        CreateGull();
        co_await engine::Seconds(engine::Random::Range(0, kPauseMax));
    }
    isCreate = false;
}

void GullController::CreateGull() {
    if (!tCam || !tPlayer) return;
    const engine::Transform& camera = tCam->transform();
    const engine::Vector3 ahead = camera.position() + camera.forward() * kAhead;
    // The point lies within the unit circle, not on its rim, so the radius is an upper limit: 0.5
    // with a radius of 150 shifts the gull by 75.
    const engine::Vector2 ring = engine::Random::InsideUnitCircle();
    const float radius = static_cast<float>(engine::Random::Range(kRingMin, kRingMax));
    const float height =
        tPlayer->transform().position().y + static_cast<float>(engine::Random::Range(kHeightMin, kHeightMax));
    const engine::Vector3 at{ahead.x + ring.x * radius, height, ahead.z + ring.y * radius};
    engine::GameObject* gull = engine::Instantiate(prefGull, at, engine::Quaternion::Identity());
    gull->transform().Rotate({0, engine::Random::Range(0.0f, 360.0f), 0});
    if (auto* flight = gull->GetComponent<GullBihaviour>()) {
        // The callback holds a reference that it tests first, so a gull that outlives the
        // controller reports to no one.
        engine::Ref<GullController> self = this;
        flight->onDestroy = [self] {
            if (self) self->OnGullDestroy();
        };
    }
    ++countGull;
}
