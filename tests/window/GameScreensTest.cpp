#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTest.h"
#include "battle/DetectorTarget.h"
#include "battle/EnemyShip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Application.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UI.h"
#include "scenes/GameScenes.h"
#include "support/AdDeviceScope.h"

namespace testing_support {
namespace {

using engine::GameObject;

// The game's own screens in a 1280x720 window: each widget is drawn in its screen rectangle.
class GameScreens : public WindowTest {
protected:
    // What changes when the widget is hidden: the share of its rectangle (what the widget itself
    // draws there: a round sprite leaves its corners) and the share of the screen outside it, a
    // few pixels off its edges (none: it draws nowhere else).
    struct Drawn {
        double inside = 0, outside = 0;
    };
    Drawn DrawnOf(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        EXPECT_TRUE(object) << path;
        if (!object) return {};
        const auto rect = RectOf(path);
        const engine::FrameCapture shown = Capture();
        object->SetActive(false);
        const engine::FrameCapture hidden = Capture();
        object->SetActive(true);
        constexpr float kEdge = 2;
        int inside = 0, outside = 0, all = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool changed = !(shown.At(x, y) == hidden.At(x, y));
                const engine::Vector2 p{float(x) + 0.5f, float(y) + 0.5f};
                if (rect.Contains(p)) {
                    inside += changed;
                    ++all;
                } else if (!engine::RectTransform::ScreenRect{rect.min - engine::Vector2{kEdge, kEdge},
                                                              rect.max + engine::Vector2{kEdge, kEdge}}
                                .Contains(p)) {
                    outside += changed;
                }
            }
        const double screen = double(shown.width()) * shown.height();
        return {all ? double(inside) / all : 0, outside / screen};
    }
    // The widget draws in its rectangle and only there, a good part of it (a text: its letters),
    // and a finger at its centre presses what is drawn there.
    void ExpectDrawnWhereTapped(const std::string& path, double share = 0.2, bool tapped = true) {
        const Drawn drawn = DrawnOf(path);
        EXPECT_GT(drawn.inside, share) << path;
        EXPECT_EQ(drawn.outside, 0) << path;
        if (tapped) {
            EXPECT_EQ(engine::EventSystem::ReceiverAt(RectOf(path).center()), GameObject::Find(path)) << path;
        }
    }
    static double ShareChanged(const engine::FrameCapture& a, const engine::FrameCapture& b,
                               const engine::RectTransform::ScreenRect& rect) {
        int changed = 0, all = 0;
        for (int y = int(rect.min.y); y < int(rect.max.y); ++y)
            for (int x = int(rect.min.x); x < int(rect.max.x); ++x, ++all)
                changed += !(a.At(x, y) == b.At(x, y));
        return all ? double(changed) / all : 0;
    }
    void IntoBattle() {
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
        ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
        ASSERT_TRUE(StepUntil([] { return InScene("loading"); }));
        engine->StepFrames(1);  // its caption is translated in its first frame
        ASSERT_TRUE(InScene("loading"));
        ExpectDrawnWhereTapped("Canvas/Caption", 0.02, false);
        ASSERT_TRUE(StepUntil([] { return InScene("Loca_1") && !EnemyShip::S().listTEnemyShips.empty(); }));
        engine->StepFrames(2);
    }
    // The daily bonus's panel opens at the first start of the day, the offer windows a second
    // after the menu, and the offers' input block stands over the whole menu until then.
    static void PutAwayWhatCoversTheMenu() {
        for (const char* over : {"Canvas/DailyBonus", "OfferWindows", "OfferBlock"})
            GameObject::Find(over)->SetActive(false);
    }
};

TEST_F(GameScreens, TheMenuLoadingBattleAndResultDrawTheirWidgetsWhereTheyAreTapped) {
    AdDeviceScope noAds("none");
    StartAppInWindow();
    ASSERT_TRUE(ReachMenu());
    PutAwayWhatCoversTheMenu();
    ExpectDrawnWhereTapped("Canvas/Play");
    ExpectDrawnWhereTapped("Canvas/Money", 0.2, false);
    ExpectDrawnWhereTapped("Canvas/Title", 0.02, false);
    IntoBattle();
    ExpectDrawnWhereTapped("Canvas/Wheel");
    // The fire button shows once an enemy is near enough.
    DetectorTarget::S().OnEnemyNearEnough.Raise(EnemyShip::S().listTEnemyShips.front());
    ExpectDrawnWhereTapped("Canvas/Fire");
    EnemyShip::S().actioDrown.Raise();
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/Result/Win"); }));
    engine->StepFrames(2);  // its texts are translated as they show
    for (const char* path : {"Canvas/Result/Next", "Canvas/Result/DoubleGold"}) ExpectDrawnWhereTapped(path);
    ExpectDrawnWhereTapped("Canvas/Result/Win", 0.02, false);
}

TEST_F(GameScreens, TheRussianMenuShowsItsOwnTextsInTheTextRectangles) {
    std::vector<engine::FrameCapture> menus;
    for (const auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Russian}) {
        ASSERT_TRUE(OpenWindow());
        engine::Application::Facts().systemLanguage = language;
        scenes::InstallGame();
        engine->Boot(0);
        ASSERT_TRUE(ReachMenu());
        PutAwayWhatCoversTheMenu();
        menus.push_back(Capture());
    }
    const auto title = RectOf("Canvas/Title");
    EXPECT_GT(ShareChanged(menus[0], menus[1], title), 0.02);
    EXPECT_GT(ShareDiffering(menus[1], title, Sky()), 0.02);  // the Russian title has its letters
}

}  // namespace
}  // namespace testing_support
