#pragma once
#include <functional>
#include <string>

#include "battle/EnemyShip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "support/EngineFixture.h"

// The whole app in-process, booted from its start-up scene, with the steps that take it from
// the menu into a battle.
class AppSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        scenes::InstallGame();
        engine->Boot(0);
    }
    bool StepUntil(const std::function<bool()>& done, int frames = 1200) {
        for (int i = 0; i < frames && !done(); ++i) engine->Step(1.0 / 60);
        return done();
    }
    static bool Shows(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }
    static bool CanPress(const std::string& path) {
        auto* button = engine::UI::FindButton(path);
        return button && button->IsInteractable();
    }
    void IntoBattle() {
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
        ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name == "Loca_1"; }));
        ASSERT_TRUE(StepUntil([] { return !EnemyShip::S().listTEnemyShips.empty(); }));
        engine->StepFrames(2);  // the enemies join the sink-all command in their first frame
    }
};
