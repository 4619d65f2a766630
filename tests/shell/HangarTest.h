#pragma once
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/HangarWidgets.h"
#include "scenes/SceneWidgets.h"
#include "support/EngineFixture.h"

namespace shell_test {

// The hangar alone in a scene: a canvas with Play and the hangar's ships, buttons and panels,
// as the menu builds them. Ship buttons are named after their class ("Shooner"); the ships
// under "Ships" after their ship name ("shooner").
class HangarTest : public testing_support::EngineTest {
protected:
    // A fresh run on an empty store; `before` writes the store before the scene opens. Returns
    // once the camera has reached the saved ship.
    void OpenHangar(const std::function<void()>& before = nullptr) {
        StartEngine();
        engine::PlayerPrefs::DeleteAll();
        if (before) before();
        engine::SceneManager::SetBuildList(
            {{"hangar", [] {
                  auto* canvas = engine::GameObject::Create("Canvas");
                  canvas->AddComponent<engine::RectTransform>();
                  scenes::BuildHangar(*canvas, *scenes::TextButton("Play", *canvas, "[play]", {0, 0}));
              }}});
        engine->Boot(0);
        Arrive();
    }

    // The camera's flight takes one second of game time.
    void Arrive() { engine->StepSeconds(1.05); }

    void Choose(const std::string& shipButton) {
        ASSERT_TRUE(engine::UI::Click("Canvas/ShipButtons/" + shipButton)) << shipButton;
        Arrive();
    }

    static bool Shows(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }

    static std::string TextAt(const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<hidden>";
    }

    template <class T>
    static T* At(const std::string& path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    static bool CanPress(const std::string& path) {
        const engine::Button* button = engine::UI::FindButton(path);
        return button && button->IsInteractable();
    }
};

}  // namespace shell_test
