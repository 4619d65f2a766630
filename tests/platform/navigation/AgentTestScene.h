#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/EngineFixture.h"

namespace navigation_test {

inline constexpr double kFrame = 0.02;  // one fixed step per frame

// An agent on a new object at `position`, facing `yaw` degrees clockwise from world forward.
inline engine::NavMeshAgent* SpawnAgent(const std::string& name, engine::Vector3 position, float yaw = 0.0f) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
    return o->AddComponent<engine::NavMeshAgent>();
}

// The point `distance` away from the origin at `bearing` degrees clockwise from world forward.
inline engine::Vector3 AtBearing(float bearing, float distance) {
    return engine::Quaternion::Euler(0, bearing, 0) * engine::Vector3::Forward() * distance;
}

class AgentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    void StepSeconds(double seconds) { engine->StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
};

}  // namespace navigation_test
