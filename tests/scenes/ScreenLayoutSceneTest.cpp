/*
 * Plays the game at several window sizes and checks, by screen rectangles and raycasts, that its
 * controls can be seen and pressed. StartAt puts the window size in place and boots to the menu,
 * IntoBattle loads a battle from there, and the Expect helpers then measure whatever is showing at
 * that moment. The helpers share screen_, which StartAt sets, so it has to run before any of them.
 * The last test follows one coin from the world point that pays it to the money icon.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DetectorTarget.h"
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
#include "shell/MoneyAnimator.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::Vector2;

struct ScreenSize {
    int width, height;
};
// 16:9, 4:3 and a long phone's.
constexpr ScreenSize kSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2400, 1080}};
// Each of these is run against two battle scenes, so the list is shorter than kSizes: the 2400 by
// 1080 window is left to the other two tests.
constexpr ScreenSize kBattleSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}};

// Climbs from the object to its root, putting each parent's name in front, so Play under Canvas
// gives "Canvas/Play". That is the form GameObject::Find is given in these tests, so a path in a
// failure message can be looked up directly.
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
    // A failed ASSERT in this or another helper leaves only that helper; the test body goes on
    // with its next line.
    void StartAt(ScreenSize size) {
        StartEngine();
        // The size has to be written before InstallGame and Boot, so that the first scene already
        // starts in the window under test.
        engine::Application::Facts().screenWidth = size.width;
        engine::Application::Facts().screenHeight = size.height;
        screen_ = {static_cast<float>(size.width), static_cast<float>(size.height)};
        scenes::InstallGame();
        engine->Boot(0);
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    }

    // Every button, toggle and slider that shows has a size and lies wholly on the screen.
    void ExpectControlsOnScreen() const {
        // Looks at whatever the world holds at the time of the call, so the result depends on
        // which panels are open. Controls that are hidden or disabled are passed over, and so are
        // those without a RectTransform, which have no screen area to measure.
        for (const engine::Selectable* control : engine::FindObjectsOfType<engine::Selectable>()) {
            if (!control->isActiveAndEnabled()) continue;
            const auto* rect = control->GetComponent<engine::RectTransform>();
            if (!rect) continue;
            SCOPED_TRACE(PathOf(control->gameObject()));
            const auto area = rect->ScreenRectangle();
            // A control collapsed to nothing would pass the four edge checks below, so its width
            // and height are checked first.
            EXPECT_GT(area.max.x - area.min.x, 0);
            EXPECT_GT(area.max.y - area.min.y, 0);
            // Half a pixel of slack on each edge absorbs rounding in the layout: in a window 1280
            // wide, a right edge at 1280.5 passes and one at 1281 fails.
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
            // A path that is not found ends the whole check here, and the paths after it are not
            // tried.
            ASSERT_NE(control, nullptr);
            const Vector2 centre = control->GetComponent<engine::RectTransform>()->ScreenRectangle().center();
            const GameObject* hit = raycaster_.Hit(centre);
            ASSERT_NE(hit, nullptr);
            bool onIt = false;
            // The raycast may return a child, such as the caption of a button, so the walk goes
            // from the hit object up through its parents until it meets the control. If it reaches
            // the root without meeting it, something else lies on top, and the message names that
            // object.
            for (const engine::Transform* t = &hit->transform(); t && !onIt; t = t->parent())
                onIt = &t->gameObject() == control;
            EXPECT_TRUE(onIt) << "covered by " << PathOf(*hit);
        }
    }

    // The controls lie apart, by a fortieth of the screen's height at least, so that each is
    // seen and tapped on its own.
    void ExpectApart(const std::vector<std::string>& paths) const {
        // In a 720 high window the gap is 18 pixels, in a 1080 high one 27.
        const float gap = screen_.y / 40;
        // Starting j after i takes each pair once and never compares a control with itself.
        for (std::size_t i = 0; i < paths.size(); ++i)
            for (std::size_t j = i + 1; j < paths.size(); ++j) {
                SCOPED_TRACE(paths[i] + " and " + paths[j]);
                const GameObject* a = GameObject::Find(paths[i]);
                const GameObject* b = GameObject::Find(paths[j]);
                ASSERT_TRUE(a && b);
                const auto ra = a->GetComponent<engine::RectTransform>()->ScreenRectangle();
                const auto rb = b->GetComponent<engine::RectTransform>()->ScreenRectangle();
                // A gap along one axis is enough. At a gap of 18, a button ending at x 100 and
                // another starting at x 118 are apart even at the same height; starting at 117
                // they pass only if they are separated vertically.
                const bool apart = ra.max.x + gap <= rb.min.x || rb.max.x + gap <= ra.min.x ||
                                   ra.max.y + gap <= rb.min.y || rb.max.y + gap <= ra.min.y;
                EXPECT_TRUE(apart);
            }
    }

    void IntoBattle(const std::string& scene) {
        SceneManager::LoadScene(scene);
        // The scene is tested first, so EnemyShip::S() is not asked for until the battle is the
        // current scene. The wait for a listed enemy matters to the callers, which take the front
        // of that list.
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
        // 300 frames, about five seconds at 60 frames a second. The on-screen check comes before
        // anything is closed, so that the controls of the offers are measured too.
        engine->StepFrames(5 * 60);  // the start-up offers and the daily bonus show by then
        ExpectControlsOnScreen();
        if (Shows("Canvas/DailyBonus/Panel")) {
            ASSERT_TRUE(engine::UI::Click("Canvas/DailyBonus/Panel"));
        }
        engine->StepFrames(60);
        // Offers have to be gone before the raycasts, because one lying over the menu would be
        // what the finger hits.
        CloseOffers();
        ExpectUncovered({"Canvas/Play", "Canvas/Money", "Canvas/Settings", "Canvas/Boosters"});
    }
}

TEST_F(ScreenLayoutSceneTest, TheBattlesAndTheResultFitTheWindowAndTheirControlsAreFree) {
    struct Case {
        const char* scene;
        std::vector<std::string> controls;
        // A plain function pointer is enough because the lambdas below capture nothing; each
        // reaches its object through a lookup when it is called.
        void (*end)();
        const char* label;
    };
    // Between them the two cases reach both outcomes: the first raises the drowning event and
    // waits for the win label, the second kills the player and waits for the loss label.
    const Case cases[] = {
        {"Loca_1",
         {"Canvas/Wheel", "Canvas/Pause"},
         [] { EnemyShip::S().actioDrown.Raise(); },
         "Canvas/Result/Win"},
        {"Loca_2",
         {"Canvas/Wheel", "Canvas/ParusButton", "Canvas/Pause", "Canvas/MapButton"},
         [] { GameObject::Find("TestCommands")->GetComponent<TestCommands>()->KillPlayer(); },
         "Canvas/Result/Loss"}};
    for (const ScreenSize size : kBattleSizes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height));
            // Every case starts from a fresh boot, since the one before left its battle finished
            // with the result showing: three sizes by two scenes make six starts.
            StartAt(size);
            IntoBattle(c.scene);
            ExpectControlsOnScreen();
            ExpectUncovered(c.controls);
            // The fire button is drawn once an enemy is near enough.
            if (Shows("Canvas/Fire"))
                DetectorTarget::S().OnEnemyNearEnough.Raise(EnemyShip::S().listTEnemyShips.front());
            // These controls depend on the state of the battle, so each is checked only if it
            // shows now; a hidden one is no failure.
            for (const char* shownAtTimes : {"Canvas/Sail", "Canvas/Anchor", "Canvas/Fire"})
                if (Shows(shownAtTimes)) ExpectUncovered({shownAtTimes});

            c.end();
            ASSERT_TRUE(StepUntil([&] { return Shows(c.label); }));
            // The label can show before the rest of the result has settled, so another 60 frames
            // pass before anything is measured.
            engine->StepFrames(60);
            ExpectControlsOnScreen();
            CloseOffers();
            const std::vector<std::string> resultButtons = {"Canvas/Result/Next", "Canvas/Result/DoubleGold",
                                                            "Canvas/Menu"};
            ExpectUncovered(resultButtons);
            ExpectApart(resultButtons);
        }
    }
}

// The older battle's coins fly from where its camera shows the place that pays them to the
// money icon, on every window size.
TEST_F(ScreenLayoutSceneTest, TheOlderBattlesCoinsFlyFromWhereTheyArePaidToTheMoneyIcon) {
    for (const ScreenSize size : kSizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        StartAt(size);
        IntoBattle("Loca_2");
        auto* animator = engine::FindObjectOfType<MoneyAnimator>();
        ASSERT_NE(animator, nullptr);
        const engine::Transform& ship = GameObject::Find("Ship")->transform();
        const engine::Vector3 paidAt = ship.position() + ship.forward() * 20;
        // Taken in the same frame as CreateCoin, with no step between, so the ship and the camera
        // cannot move away from the point being compared.
        const engine::Vector3 seen = animator->cam->WorldToScreenPoint(paidAt);
        bool arrived = false;
        animator->CreateCoin(paidAt, [&] { arrived = true; });
        // The new coin is looked up as a direct child of the money icon's rectangle, under its
        // clone name.
        const engine::Transform* coin = animator->rectEndPoin->transform().Find("Coin(Clone)");
        ASSERT_NE(coin, nullptr);
        const auto* rect = coin->gameObject().GetComponent<engine::RectTransform>();
        // Turns interface units into screen pixels: at a scale of 1.5 the first rise of 2 units is
        // 3 pixels.
        const float unit = rect->UnitScale();
        const Vector2 start = rect->ScreenPosition();
        EXPECT_NEAR(start.x, seen.x, 0.5f);
        EXPECT_NEAR(start.y, seen.y + 2 * unit, 0.5f) << "placed, then its first rise of 2 units";

        Vector2 last = start;
        for (int frame = 0; frame < 400 && !arrived; ++frame) {
            // Read before the step, so last holds the place from the frame before arrival, and the
            // coin is not touched again once its callback has run. The 400 frame limit ends the
            // loop if it never arrives.
            last = rect->ScreenPosition();
            engine->StepFrames(1);
        }
        ASSERT_TRUE(arrived);
        const Vector2 icon = animator->rectEndPoin->ScreenPosition();
        // The coin may still be a frame short of the icon, so the tolerance grows with the flight:
        // 2 percent plus half a pixel, or 10.5 pixels for a flight of 500.
        EXPECT_LT(Vector2::Distance(last, icon), 0.02f * Vector2::Distance(start, icon) + 0.5f)
            << "from " << start.x << "," << start.y << " it ended at " << last.x << "," << last.y
            << ", the icon is at " << icon.x << "," << icon.y;
    }
}

}  // namespace
