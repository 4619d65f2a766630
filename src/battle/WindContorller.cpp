/*
 * Drifts the shared wind vector from one random horizontal wind to the next in an endless
 * coroutine. The first wind blows against the main camera's view and holds for the calm period.
 * After that koefWind runs from 0 to 1 as the blend between prewVectWind and nextVectWind.
 */
#include "battle/WindContorller.h"

#include "platform/core/RunState.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"

namespace {
constexpr double kCalmSeconds = 10;
constexpr float kEasing = 0.001f;     // per-frame progress per unit of distance from either end
// Without this floor the progress would never leave 0, where the eased part is 0 too. At 0.5 the
// step peaks at 0.0006.
constexpr float kMinProgress = 0.0001f;
}  // namespace

WindContorller::Statics& WindContorller::S() { return engine::PerRun<Statics>(); }

void WindContorller::Start() { StartCoroutine(Drift()); }

// Stepped per frame, not per second, so the drift goes on while the game is paused.
engine::Routine WindContorller::Drift() {
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 look = camera->transform().forward();
        S().VectWind = {-look.x, 0, -look.z};
    }
    ChooseNextWind();
    co_await engine::Seconds(kCalmSeconds);
    while (true) {
        if (koefWind < 1) {
            koefWind += (koefWind < 0.5f ? koefWind : 1 - koefWind) * kEasing + kMinProgress;
            // The last step can carry koefWind past 1, so the blend is capped to end exactly on
            // the next wind.
            const float t = engine::Mathf::Min(koefWind, 1.0f);
            S().VectWind = {engine::Mathf::Lerp(prewVectWind.x, nextVectWind.x, t), 0,
                            engine::Mathf::Lerp(prewVectWind.z, nextVectWind.z, t)};
        } else {
            ChooseNextWind();
            koefWind = 0;
        }
        co_await engine::NextFrame();
    }
}

void WindContorller::ChooseNextWind() {
    // Starting from the current wind keeps the change free of jumps.
    prewVectWind = S().VectWind;
    const engine::Vector2 next = engine::Random::InsideUnitCircle();
    nextVectWind = {next.x, 0, next.y};
}
