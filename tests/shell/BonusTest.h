#pragma once
#include <chrono>
#include <memory>
#include <vector>

#include "foundation/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/system/DeviceClock.h"
#include "sdk/DateTimeUTCRequestManager.h"
#include "support/EngineFixture.h"

namespace shell_test {

// Bonuses on an injected device clock; real time moves only as the test steps it.
class BonusTest : public testing_support::EngineTest {
protected:
    static constexpr auto kStart = date::sys_days{date::year{2021} / 3 / 7} + std::chrono::hours{9};

    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::DeviceClock::SetSource([] { return kStart; });
    }

    // An object with one component whose fields `set` fills before the component wakes, as a
    // scene builder does.
    template <class T, class Set>
    T* Create(Set set) {
        engine::World::Get().BeginDeferAwake();
        auto* component = engine::GameObject::Create("Handler")->AddComponent<T>();
        set(*component);
        engine::World::Get().EndDeferAwake();
        return component;
    }

    static void SendNetworkDate(DateTime date) { DateTimeUTCRequestManager::S().onSendDate.Raise(date); }

    void StepSeconds(double seconds) { engine->StepSeconds(seconds, 0.25); }
};

}  // namespace shell_test
