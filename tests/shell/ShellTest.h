#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/system/Application.h"
#include "sdk/CustomResourcesManager.h"
#include "support/EngineFixture.h"

namespace shell_test {

// A development run (the game's log lines on) with the real assets and four small scenes:
// 0 "start", 1 "menu", 2 "battle", 3 "loading". Tests give the menu and loading scenes their
// content; every scene opened is recorded.
class ShellTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::Application::Facts().developmentBuild = true;
    }

    void UseScenes(std::function<void()> menu, std::function<void()> loading = nullptr) {
        engine::SceneManager::SetBuildList({{"start", nullptr},
                                            {"menu", std::move(menu)},
                                            {"battle", nullptr},
                                            {"loading", std::move(loading)}});
        engine::SceneManager::sceneLoaded().Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { opened.push_back(scene.name); });
    }

    // As the start-up host ends its work: the signal, then the flag.
    static void FinishStartUp() {
        auto& startUp = CustomCode::CustomResourcesManager::S();
        startUp.EndInit.Raise();
        startUp.isInit = true;
    }

    static std::string Showing() { return engine::SceneManager::GetActiveScene().name; }

    // Steps frames until `scene` shows; false when it does not within `frames`.
    bool StepUntilShowing(const std::string& scene, int frames = 120) {
        for (int i = 0; i < frames && Showing() != scene; ++i) engine->Step(1.0 / 60);
        return Showing() == scene;
    }

    std::vector<std::string> opened;
};

}  // namespace shell_test
