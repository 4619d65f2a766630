#include "battle/SailRigging.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace {
constexpr float kOpeningStep = 0.01f;  // per frame
constexpr float kTurnRate = 0.02f;     // sail swing per step at full opening
constexpr float kAsternAngle = 150;
}  // namespace

engine::Routine SailRigging::Run(float& sailsK, const bool& isSailsOpen, bool& running,
                                 const engine::Ref<engine::Animator>& animator) {
    while (true) {
        running = true;
        if (isSailsOpen ? sailsK > 1 : sailsK < 0) {
            running = false;
            co_return;
        }
        sailsK += isSailsOpen ? kOpeningStep : -kOpeningStep;
        if (engine::Animator* blend = animator.Get()) blend->SetFloat("BlendSails", sailsK);
        co_await engine::NextFrame();
    }
}

// Pitched -90 the flag points its forward axis at the sky; what is left is one yaw that turns its
// up axis downwind. Taken straight from the wind, so a wind from dead astern of the world's
// forward axis is no gimbal-lock case.
void SailRigging::StreamFlag(engine::Transform& flag, engine::Vector3 wind) {
    const float yaw = engine::Mathf::Atan2(wind.x, wind.z) * engine::Mathf::Rad2Deg;
    flag.SetRotation(engine::Quaternion::Euler(-90, yaw, 0));
}

void SailRigging::TrimSails(const std::vector<engine::Ref<engine::GameObject>>& sails, const engine::Transform& ship,
                            engine::Vector3 wind, float angleForw, float sailsK) {
    if (sailsK <= 0) return;
    const float step = sailsK * kTurnRate;
    engine::Vector3 target = -wind;
    if (angleForw <= kAsternAngle) {
        const bool windFromPort = engine::Vector3::Dot(ship.right(), wind) < 0;
        target = windFromPort ? ship.forward() + ship.right() : ship.forward() - ship.right();
    }
    for (const auto& sail : sails)
        if (engine::GameObject* object = sail.Get()) {
            engine::Transform& t = object->transform();
            t.SetForward(engine::Vector3::MoveTowards(t.forward(), target, step));
        }
}
