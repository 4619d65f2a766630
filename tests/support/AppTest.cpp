/*
 * Drives the app by stepping a manual clock and addressing widgets by path. Objects are looked up
 * anew on each call, so nothing found before a frame is relied on after it.
 */
#include "support/AppTest.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"

namespace testing_support {

void AppTest::StartApp() {
    StartEngine();
    scenes::InstallGame();
    engine->Boot(0);
}

bool AppTest::StepUntil(const std::function<bool()>& done, int frames) {
    // The condition is tested before each step, so one that already holds costs no frame; the
    // default 1200 frames are 20 s of game time.
    for (int i = 0; i < frames && !done(); ++i) engine->Step(1.0 / 60);
    return done();
}

void AppTest::CloseOffers() {
    // At most eight rounds of one click and half a second each, so windows that cannot be closed
    // hold the test up for about 4 s.
    for (int round = 0; round < 8; ++round) {
        const engine::GameObject* windows = engine::GameObject::Find("OfferWindows");
        if (!windows || windows->transform().childCount() == 0) return;
        bool closed = false;
        for (const engine::Transform* window : windows->transform().children())
            for (const char* cross :
                 {"CrossTopLeft", "CrossTopRight", "CrossBottomLeft", "CrossBottomRight"}) {
                const std::string path = "OfferWindows/" + window->gameObject().name() + "/" + cross;
                if (!closed && CanPress(path)) closed = engine::UI::Click(path);
            }
        engine->StepFrames(30);
    }
}

bool AppTest::Shows(const std::string& path) { return engine::GameObject::Find(path) != nullptr; }

bool AppTest::CanPress(const std::string& path) {
    auto* button = engine::UI::FindButton(path);
    return button && button->IsInteractable();
}

bool AppTest::InScene(const std::string& name) { return engine::SceneManager::GetActiveScene().name == name; }

}  // namespace testing_support
