#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ButtonFirePush.h"
#include "battle/CannonBallController.h"
#include "battle/EnemyShip.h"
#include "battle/SteeringWheel.h"
#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "sdk/CustomResourcesManager.h"
#include "shell/ButtonShipSelect.h"
#include "shell/ShipCoreController.h"
#include "shell/ShopPanelChoiceBih.h"
#include "support/AppTest.h"

namespace {

using CustomCode::CustomResourcesManager;
using engine::GameObject;
using engine::Vector2;

const std::string kStarterOffer = "OfferWindows/StarterPackOffer";
const std::string kDailyPanel = "Canvas/DailyBonus/Panel";

using Rect = engine::RectTransform::ScreenRect;

// The app played with a finger only, as a player does: taps and swipes at the screen positions
// of what is drawn there.
class FingerScenesTest : public testing_support::AppTest {
protected:
    static Vector2 CentreOf(const std::string& path) {
        const GameObject* object = GameObject::Find(path);
        EXPECT_TRUE(object) << path;
        return object ? object->GetComponent<engine::RectTransform>()->ScreenRectangle().center() : Vector2{};
    }
    // The centre of a GUI control of the last pass, on the screen.
    static Vector2 CentreOfGuiButton(const std::string& text) {
        const auto* button = engine::GUI::FindInLastPass(engine::GUI::Kind::Button, text);
        EXPECT_TRUE(button) << text;
        if (!button) return {};
        const float height = static_cast<float>(engine::Screen::height());
        return {button->rect.x + button->rect.width / 2, height - (button->rect.y + button->rect.height / 2)};
    }

    void Tap(Vector2 at) { Swipe({at}); }
    // Finger 0 down at the first point, on to the others a frame each, lifted in the next frame.
    void Swipe(const std::vector<Vector2>& path) {
        for (Vector2 at : path) {
            engine::Input::SetFingers({{0, at}});
            engine->Step(1.0 / 60);
        }
        engine::Input::SetFingers({});
        engine->StepFrames(2);
    }

    // The first launch's menu shows the starter offer over Play, while the input block waits.
    void IntoMenu() {
        StartApp();
        engine::SceneManager::sceneLoaded().Subscribe(
            [this](engine::Scene scene, engine::LoadSceneMode) { opened.push_back(scene.name); });
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play") && Shows(kStarterOffer); }));
    }
    // Waits out the input block, closes the offer with its cross and collects the daily bonus
    // from its panel, which lies over Play too.
    void ClearTheMenu() {
        ASSERT_TRUE(StepUntil([] { return !Shows("OfferBlock/View"); }, 600));
        Tap(CentreOf(ShownCross()));
        ASSERT_FALSE(Shows(kStarterOffer));
        Tap(CentreOf(kDailyPanel));
        ASSERT_TRUE(StepUntil([] { return !Shows(kDailyPanel); }));
    }
    static std::string ShownCross() {
        for (const char* corner : {"CrossTopLeft", "CrossTopRight", "CrossBottomLeft", "CrossBottomRight"})
            if (Shows(kStarterOffer + "/" + corner)) return kStarterOffer + "/" + corner;
        return "";
    }

    // The battle scene opened on its own, its widgets started.
    void OpenBattle() {
        StartEngine();
        engine::SceneManager::SetBuildList(scenes::BuildList());
        engine->Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
        engine->StepFrames(3);
    }
    static Rect RectOf(const std::string& path) {
        return GameObject::Find(path)->GetComponent<engine::RectTransform>()->ScreenRectangle();
    }
    static Rect ShownRectOf(const std::string& path) {
        return GameObject::Find(path)->GetComponent<engine::RectTransform>()->ShownRectangle();
    }

    std::vector<std::string> opened;
};

int PlayersBallsInFlight() {
    int balls = 0;
    for (const CannonBallController* ball : engine::FindObjectsOfType<CannonBallController>())
        balls += ball->gameObject().CompareTag("PCore");
    return balls;
}

TEST_F(FingerScenesTest, PlayTappedOnceNothingLiesOverItOpensTheBattleThroughTheLoadingScene) {
    IntoMenu();
    const Vector2 play = CentreOf("Canvas/Play");
    Tap(play);
    engine->StepFrames(30);
    EXPECT_TRUE(InScene("menu")) << "the offer lies over Play";

    ClearTheMenu();
    Tap(play);
    ASSERT_TRUE(StepUntil([] { return InScene("Loca_1"); }));
    EXPECT_EQ(opened, (std::vector<std::string>{"menu", "loading", "Loca_1"}));
}

// The window opens over the input block that waited for it: a finger closes it at once, while
// the block still keeps taps off the menu behind it until its time is up.
TEST_F(FingerScenesTest, TheOfferWindowClosesWithItsCrossWhileTheInputBlockKeepsTheMenuBehindIt) {
    IntoMenu();
    ASSERT_TRUE(Shows("OfferBlock/View"));
    Tap(CentreOf(ShownCross()));
    EXPECT_FALSE(Shows(kStarterOffer));
    ASSERT_TRUE(Shows("OfferBlock/View"));
    const Vector2 statistics = CentreOf("Canvas/Statistics");
    Tap(statistics);
    EXPECT_FALSE(Shows("Canvas/StatisticsPanel")) << "the block lies over the menu";
    ASSERT_TRUE(StepUntil([] { return !Shows("OfferBlock/View"); }, 600));
    Tap(statistics);
    EXPECT_TRUE(Shows("Canvas/StatisticsPanel"));
}

TEST_F(FingerScenesTest, TheVolumeSliderFollowsAFingerAndFlipsTheSoundSwitchAtZero) {
    IntoMenu();
    ClearTheMenu();
    Tap(CentreOf("Canvas/Settings"));
    ASSERT_TRUE(Shows("Canvas/SettingsPanel/SoundVolume"));
    const auto* bar =
        GameObject::Find("Canvas/SettingsPanel/SoundVolume")->GetComponent<engine::RectTransform>();
    const engine::RectTransform::ScreenRect track = bar->ScreenRectangle();
    const float y = track.center().y;
    Swipe({track.center(), {track.min.x + (track.max.x - track.min.x) * 0.2f, y}});
    EXPECT_NEAR(UserSettings::SoundVolume(), 0.2f, 0.01f);
    EXPECT_TRUE(UserSettings::SoundEnabled());
    Swipe({{track.min.x + 1, y}, {track.min.x - 100, y}});
    EXPECT_FLOAT_EQ(UserSettings::SoundVolume(), 0);
    EXPECT_FALSE(UserSettings::SoundEnabled());
    EXPECT_TRUE(Shows("Canvas/SettingsPanel/SoundDisabled"));
}

TEST_F(FingerScenesTest, ASwipeAcrossTheHelpPagesTurnsThem) {
    IntoMenu();
    ClearTheMenu();
    Tap(CentreOf("Canvas/Help"));
    const std::string counter = "Canvas/HelpPanel/Counter";
    ASSERT_TRUE(Shows(counter));
    EXPECT_EQ(GameObject::Find(counter)->GetComponent<engine::Text>()->text, "1 / 4");
    const Vector2 from = CentreOf("Canvas/HelpPanel/Pages");
    Swipe({from, from + Vector2{-150, 0}, from + Vector2{-350, 0}});
    EXPECT_EQ(GameObject::Find(counter)->GetComponent<engine::Text>()->text, "2 / 4");
}

TEST_F(FingerScenesTest, AFingerDraggedAcrossTheWheelTurnsItAndItSpringsBackWhenLifted) {
    OpenBattle();
    const Vector2 centre = CentreOf("Canvas/Wheel");
    engine::Input::SetFingers({{0, centre + Vector2{0, 120}}});
    engine->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(SteeringWheel::S().steerAngle, 0);
    for (float step = 1; step <= 6; ++step) {  // round to the left of the hub
        engine::Input::SetFingers({{0, centre + Vector2{-20 * step, 120 - 20 * step}}});
        engine->Step(1.0 / 60);
    }
    engine->StepSeconds(1);
    EXPECT_FLOAT_EQ(SteeringWheel::S().steerAngle, 90);
    engine::Input::SetFingers({});
    engine->StepSeconds(1);
    EXPECT_FLOAT_EQ(SteeringWheel::S().steerAngle, 0);
}

TEST_F(FingerScenesTest, ATapOnADebugMenuButtonRunsItOverTheMenu) {
    IntoMenu();
    auto& host = *CustomResourcesManager::S().Instance;
    host.debugMenu = true;
    engine->StepFrames(1);
    Tap(CentreOfGuiButton("Metrova"));
    EXPECT_EQ(host.debugMenuState(), CustomResourcesManager::DebugMenuState::Metrova);
    Tap(CentreOfGuiButton("Exit"));
    EXPECT_EQ(host.debugMenuState(), CustomResourcesManager::DebugMenuState::Main);
    EXPECT_TRUE(InScene("menu"));
}

// The fire button is hidden by switching its images off while no enemy is in range: a finger
// where it sits fires nothing (no broadside, no reload); once an enemy comes within range it
// shows, and the same finger fires.
TEST_F(FingerScenesTest, TheFireButtonFiresOnlyWhileItShows) {
    OpenBattle();
    int broadsides = 0;
    ButtonFirePush::S().FireAction.Subscribe([&] { ++broadsides; });
    const auto* image = GameObject::Find("Canvas/Fire")->GetComponent<engine::Image>();
    const Vector2 fire = CentreOf("Canvas/Fire");
    ASSERT_FALSE(image->enabled());
    ASSERT_TRUE(CanPress("Canvas/Fire")) << "the guns are loaded";
    Tap(fire);
    EXPECT_EQ(broadsides, 0);
    EXPECT_TRUE(CanPress("Canvas/Fire")) << "no reload began";

    ASSERT_TRUE(StepUntil([] { return !EnemyShip::S().listTEnemyShips.empty(); }));
    const engine::Transform& ship = GameObject::Find("Ship")->transform();
    EnemyShip::S().listTEnemyShips.front()->transform().root().SetPosition(ship.position() +
                                                                           ship.forward() * 60);
    ASSERT_TRUE(StepUntil([&] { return image->enabled(); }, 180)) << "the enemy came within range";
    Tap(fire);
    EXPECT_EQ(broadsides, 1);
    EXPECT_TRUE(StepUntil([] { return PlayersBallsInFlight() > 0; }, 60));
}

// The hangar draws the shown ship's button larger than it lies: a finger on what is drawn of it
// beyond its laid-out rectangle picks it. (The buttons are spaced so that a grown one stays clear
// of its neighbours; a grown widget over another is the event system's own test.)
TEST_F(FingerScenesTest, AShipButtonDrawnLargerIsTappedWhereItIsDrawn) {
    IntoMenu();
    ClearTheMenu();
    std::vector<std::string> asked;
    ShopPanelChoiceBih::S().ShowShip.Subscribe(
        [&](ShipCoreController* ship) { asked.push_back(ship->GetShipName()); });
    for (const char* shown : {"Corvette", "Shooner"}) {
        SCOPED_TRACE(shown);
        const std::string button = std::string("Canvas/ShipButtons/") + shown;
        if (GameObject::Find(button)->transform().localScale().x < 1.5f) {
            Tap(CentreOf(button));
            engine->StepSeconds(1.1);  // the camera's flight to the ship
        }
        ASSERT_TRUE(StepUntil([&] { return CanPress(button); }));
        const Rect laidOut = RectOf(button), drawn = ShownRectOf(button);
        const Vector2 point{laidOut.min.x - (laidOut.max.x - laidOut.min.x) * 0.1f, laidOut.center().y};
        ASSERT_FALSE(laidOut.Contains(point));
        ASSERT_TRUE(drawn.Contains(point));
        asked.clear();
        Tap(point);
        const ShipCoreController* ship =
            GameObject::Find(button)->GetComponent<ButtonShipSelect>()->shipCore.Get();
        EXPECT_EQ(asked, std::vector<std::string>{ship->GetShipName()});
    }
}

}  // namespace
