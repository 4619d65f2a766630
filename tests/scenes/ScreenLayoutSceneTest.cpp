#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/EnemyShip.h"
#include "foundation/TestCommands.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRaycaster.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kSizes[] = {{1280, 720}, {1920, 1080}};

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

// The game on a window of each size, screen by screen: what the player works lies on the screen,
// and the main controls are what a finger at their centre lands on.
class ScreenLayoutSceneTest : public testing_support::AppTest {
protected:
    void StartAt(ScreenSize size) {
        StartEngine();
        engine::Application::Facts().screenWidth = size.width;
        engine::Application::Facts().screenHeight = size.height;
        screen_ = {static_cast<float>(size.width), static_cast<float>(size.height)};
        scenes::InstallGame();
        engine->Boot(0);
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    }

    // Every button, toggle and slider that shows has a size and lies wholly on the screen.
    void ExpectControlsOnScreen() const {
        for (const engine::Selectable* control : engine::FindObjectsOfType<engine::Selectable>()) {
            if (!control->isActiveAndEnabled()) continue;
            const auto* rect = control->GetComponent<engine::RectTransform>();
            if (!rect) continue;
            SCOPED_TRACE(PathOf(control->gameObject()));
            const auto area = rect->ScreenRectangle();
            EXPECT_GT(area.max.x - area.min.x, 0);
            EXPECT_GT(area.max.y - area.min.y, 0);
            EXPECT_GE(area.min.x, -0.5f);
            EXPECT_GE(area.min.y, -0.5f);
            EXPECT_LE(area.max.x, screen_.x + 0.5f);
            EXPECT_LE(area.max.y, screen_.y + 0.5f);
        }
    }

    // A finger at the centre of each control lands on it (or on its own caption or icon).
    void ExpectUncovered(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            SCOPED_TRACE(path);
            const GameObject* control = GameObject::Find(path);
            ASSERT_NE(control, nullptr);
            const Vector2 centre = control->GetComponent<engine::RectTransform>()->ScreenRectangle().center();
            const GameObject* hit = raycaster_.Hit(centre);
            ASSERT_NE(hit, nullptr);
            bool onIt = false;
            for (const engine::Transform* t = &hit->transform(); t && !onIt; t = t->parent())
                onIt = &t->gameObject() == control;
            EXPECT_TRUE(onIt) << "covered by " << PathOf(*hit);
        }
    }

    void IntoBattle(const std::string& scene) {
        SceneManager::LoadScene(scene);
        ASSERT_TRUE(StepUntil([&] { return InScene(scene) && !EnemyShip::S().listTEnemyShips.empty(); }));
        engine->StepFrames(2);
    }

    Vector2 screen_;
    engine::UIRaycaster raycaster_;
};

TEST_F(ScreenLayoutSceneTest, TheMenuFitsTheWindowAndItsMainControlsAreFree) {
    for (const ScreenSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        StartAt(size);
        engine->StepFrames(5 * 60);  // the start-up offers and the daily bonus show by then
        ExpectControlsOnScreen();
        if (Shows("Canvas/DailyBonus/Panel")) {
            ASSERT_TRUE(engine::UI::Click("Canvas/DailyBonus/Panel"));
        }
        engine->StepFrames(60);
        CloseOffers();
        ExpectUncovered({"Canvas/Play", "Canvas/Money", "Canvas/Settings", "Canvas/Boosters"});
    }
}

TEST_F(ScreenLayoutSceneTest, TheBattlesAndTheResultFitTheWindowAndTheirControlsAreFree) {
    struct Case {
        const char* scene;
        std::vector<std::string> controls;
        void (*end)();
        const char* label;
    };
    const Case cases[] = {
        {"Loca_1",
         {"Canvas/Wheel", "Canvas/Pause"},
         [] { EnemyShip::S().actioDrown.Raise(); },
         "Canvas/Result/Win"},
        {"Loca_2",
         {"Canvas/Wheel", "Canvas/ParusButton", "Canvas/Pause", "Canvas/MapButton"},
         [] { GameObject::Find("TestCommands")->GetComponent<TestCommands>()->KillPlayer(); },
         "Canvas/Result/Loss"}};
    for (const ScreenSize size : kSizes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            StartAt(size);
            IntoBattle(c.scene);
            ExpectControlsOnScreen();
            ExpectUncovered(c.controls);
            for (const char* shownAtTimes : {"Canvas/Sail", "Canvas/Anchor", "Canvas/Fire"})
                if (Shows(shownAtTimes)) ExpectUncovered({shownAtTimes});

            c.end();
            ASSERT_TRUE(StepUntil([&] { return Shows(c.label); }));
            engine->StepFrames(60);
            ExpectControlsOnScreen();
            CloseOffers();
            ExpectUncovered({"Canvas/Result/Next", "Canvas/Menu"});
        }
    }
}

}  // namespace
