#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTest.h"
#include "battle/DetectorTarget.h"
#include "battle/EnemyShip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Application.h"
#include "platform/ui/UI.h"
#include "scenes/GameScenes.h"
#include "support/AdDeviceScope.h"

namespace testing_support {
namespace {

using engine::GameObject;

// The game's own screens in a 1280x720 window: each widget is drawn in its screen rectangle.
class GameScreens : public WindowTest {
protected:
    // The share of the widget's rectangle that changes when the widget is hidden: what of it
    // was drawn by the widget itself.
    double DrawnShare(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        EXPECT_TRUE(object) << path;
        if (!object) return 0;
        const auto rect = RectOf(path);
        const engine::FrameCapture shown = Capture();
        object->SetActive(false);
        const engine::FrameCapture hidden = Capture();
        object->SetActive(true);
        return ShareChanged(shown, hidden, rect);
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
        loadingCaption = DrawnShare("Canvas/Caption");
        ASSERT_TRUE(StepUntil([] { return InScene("Loca_1") && !EnemyShip::S().listTEnemyShips.empty(); }));
        engine->StepFrames(2);
    }
    // Its background frames are the menu canvas's last children, so they draw over the rest (until
    // their sprites are made, plain white over the whole menu); the daily bonus's panel opens at
    // the first start of the day and the offer windows a second after the menu.
    static void PutAwayWhatCoversTheMenu() {
        for (const char* over : {"Canvas/Frames", "Canvas/DailyBonus", "OfferWindows"})
            GameObject::Find(over)->SetActive(false);
    }
    double loadingCaption = 0;
};

TEST_F(GameScreens, TheMenuLoadingBattleAndResultDrawTheirWidgetsWhereTheyAreTapped) {
    AdDeviceScope noAds("none");
    StartAppInWindow();
    ASSERT_TRUE(ReachMenu());
    PutAwayWhatCoversTheMenu();
    for (const char* path : {"Canvas/Play", "Canvas/Money"}) EXPECT_GT(DrawnShare(path), 0.5) << path;
    EXPECT_GT(DrawnShare("Canvas/Title"), 0.02);  // a text: its letters
    IntoBattle();
    EXPECT_GT(loadingCaption, 0.02);
    EXPECT_GT(DrawnShare("Canvas/Wheel"), 0.5);
    // The fire button shows once an enemy is near enough.
    DetectorTarget::S().OnEnemyNearEnough.Raise(EnemyShip::S().listTEnemyShips.front());
    EXPECT_GT(DrawnShare("Canvas/Fire"), 0.5);
    EnemyShip::S().actioDrown.Raise();
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/Result/Win"); }));
    engine->StepFrames(2);  // its texts are translated as they show
    for (const char* path : {"Canvas/Result/Next", "Canvas/Result/DoubleGold"})
        EXPECT_GT(DrawnShare(path), 0.5) << path;
    EXPECT_GT(DrawnShare("Canvas/Result/Win"), 0.02);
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
