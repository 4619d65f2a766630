#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/INativeBridge.h"
#include "ads/MockBridge.h"
#include "ads/NativeBridge.h"
#include "ads/VQEvents.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/java/NativeMessages.h"
#include "support/EngineFixture.h"

namespace ads_test {

using Facade = VQEvents::VQEvents;

// Counts the raises of an event from now on.
template <class... Args>
std::shared_ptr<int> Count(engine::Event<Args...>& event) {
    auto count = std::make_shared<int>(0);
    event.Subscribe([count](Args...) { ++*count; });
    return count;
}

// A run whose start-up scene holds the facade on its own object, beside plain scenes "A", "B",
// "C" and "Quiet" (whose root object "NoNewSceneInterstitial" keeps the scene change quiet). The
// bridge is installed before the facade starts.
class FacadeTest : public testing_support::EngineTest {
protected:
    void StartRun(std::unique_ptr<VQEvents::INativeBridge> bridge = std::make_unique<VQEvents::MockBridge>(),
                  const std::function<void(Facade&)>& configure = nullptr) {
        StartEngine();
        VQEvents::NativeBridge::Install(std::move(bridge));
        auto empty = [] {};
        engine::SceneManager::SetBuildList({
            {"SceneCustomCode",
             [configure] {
                 auto* facade = engine::GameObject::Create("Facade")->AddComponent<Facade>();
                 if (configure) configure(*facade);
             }},
            {"A", empty},
            {"B", empty},
            {"C", empty},
            {"Quiet", [] { engine::GameObject::Create(Facade::NO_NEW_SCENE_EVENT); }},
        });
        engine->Boot(0);
        for (int i = 0; i < 10 && !Facade::S().isInit; ++i) engine->Step(kFrame);
        ASSERT_TRUE(Facade::S().isInit);
    }
    static Facade& TheFacade() { return *Facade::S().Instance; }
    // Loads a scene and steps into its first frame, where the scene watcher looks.
    void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        engine->Step(kFrame);
        engine->Step(kFrame);
    }
    // Sends the facade a native message and steps the frame that delivers it.
    void Send(const std::string& method, const std::string& text) {
        engine::NativeMessages::Post("VQEvents", method, text);
        engine->Step(kFrame);
    }

    static constexpr double kFrame = 1.0 / 60;
};

}  // namespace ads_test
