#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorldTest.h"
#include "battle/CannonBallController.h"
#include "battle/EnemyCanvasHP.h"
#include "battle/EnemyShip.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UI.h"
#include "scenes/HangarShips.h"
#include "shell/ShipAssets.h"

namespace worlddraw_tests {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The middle of an object's hull box, in the world.
Vector3 HullCentre(const GameObject& hull) {
    const auto* box = hull.GetComponent<engine::BoxCollider>();
    return hull.transform().TransformPoint(box ? box->center() : Vector3{});
}

class WorldScreensTest : public GameWorldTest {
protected:
    void IntoMenu() {
        ASSERT_NO_FATAL_FAILURE(StartApp());
        ASSERT_TRUE(ReachMenu());
        PutAwayWhatCoversTheScreen();
    }

    // The battle of "Loca_1" with its enemies, which the test then places.
    void IntoBattle() {
        ASSERT_NO_FATAL_FAILURE(IntoMenu());
        ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
        ASSERT_TRUE(
            StepUntil([] { return InScene("Loca_1") && EnemyShip::S().listTEnemyShips.size() >= 2; }));
        engine->StepFrames(2);
    }

    // The enemies afloat, each placed ahead of the player's ship and off its bow on either side,
    // close enough that they engage it.
    std::vector<GameObject*> EnemiesAhead() {
        const GameObject* ship = GameObject::Find("Ship");
        const engine::Transform& t = ship->transform();
        std::vector<GameObject*> enemies;
        float side = 1;
        for (const auto& ref : EnemyShip::S().listTEnemyShips) {
            GameObject* enemy = ref.Get();
            // Within 63 of the ship, so that they engage it, and clear of the wheel and the buttons.
            const float ahead = 40 + 15 * static_cast<float>(enemies.size());
            enemy->transform().root().SetPosition(t.position() + t.forward() * ahead +
                                                  t.right() * (24 * side));
            side = -side;
            enemies.push_back(enemy);
        }
        return enemies;
    }
};

// Each of the four ships the hangar shows stands on the screen in its own colours, not the sea's
// or the sky's, where the camera projects the middles of its parts.
TEST_F(WorldScreensTest, TheMenuShowsEachOfTheFourShips) {
    // A record that opens every class and every ship bought, so that no lock panel stands over a
    // ship and the hangar's buttons are as in play.
    ASSERT_NO_FATAL_FAILURE(StartApp([] {
        engine::PlayerPrefs::SetInt("level", 10);
        engine::PlayerPrefs::SetInt("damage", 100000);
        engine::PlayerPrefs::SetInt("lastHits", 500);
        for (ShipType type : scenes::HangarShips::kTypes)
            engine::PlayerPrefs::SetInt(scenes::BoughtKey(type), 1);
    }));
    ASSERT_TRUE(ReachMenu());
    PutAwayWhatCoversTheScreen();
    const char* const buttons[] = {"Shooner", "Drakar", "Frigate", "Corvette"};
    const ShipType types[] = {ShipType::Shooner, ShipType::Drakar, ShipType::Frigate, ShipType::Corvette};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(buttons[i]);
        ASSERT_TRUE(engine::UI::Click(std::string("Canvas/ShipButtons/") + buttons[i]));
        engine->StepSeconds(1.1);  // the camera's flight to the ship
        GameObject* ship = GameObject::Find("Ships/" + ShipAssets::Get(types[i])->ShipName);
        ASSERT_NE(ship, nullptr);
        Draw();
        SaveScreenshot(std::string("menu_") + buttons[i]);
        // Its middle lies at the screen's, under the menu's buttons: its parts show round them.
        EXPECT_GE(ExpectShownInItsColours(*ship, ModelMiddles(*ship)), 1);
    }
}

// Engaged enemies in view: the middle of each is drawn in its colours where the UI leaves it in
// sight; with the camera turned round, the same pixels show the sea or the sky.
TEST_F(WorldScreensTest, ABattleShowsItsEngagedEnemiesWhereTheCameraProjectsThem) {
    ASSERT_NO_FATAL_FAILURE(IntoBattle());
    const std::vector<GameObject*> enemies = EnemiesAhead();
    engine->StepFrames(20);
    struct Seen {
        Vector3 centre;
        std::vector<Color> colours;
    };
    std::vector<Seen> seen;
    for (GameObject* enemy : enemies) {
        ASSERT_TRUE(enemy->GetComponent<EnemyShip>()->IsFight());
        GameObject& ship = enemy->transform().root().gameObject();
        const Vector3 centre = HullCentre(*enemy);
        if (ExpectShownInItsColours(ship, {centre}) == 1) seen.push_back({centre, ColoursOf(ship)});
    }
    SaveScreenshot("battle");
    ASSERT_GE(seen.size(), 2u) << "the enemies ahead are in view";

    engine::Transform& camera = engine::Camera::main()->transform();
    const engine::Vector3 screens[2] = {engine::Camera::main()->WorldToScreenPoint(seen[0].centre),
                                        engine::Camera::main()->WorldToScreenPoint(seen[1].centre)};
    camera.Rotate(Vector3{0, 180, 0}, engine::Space::World);
    Draw();
    for (int i = 0; i < 2; ++i) {
        const Color pixel = frame.At(static_cast<int>(screens[i].x), static_cast<int>(screens[i].y));
        EXPECT_TRUE(SeaOrSky(pixel)) << pixel.r << " " << pixel.g << " " << pixel.b;
        EXPECT_FALSE(OnColours(pixel, seen[i].colours));
    }
}

// A hit enemy's health bar above its masts, half full: its fill's colour on the filled half, the
// black back on the other, where the camera projects them.
TEST_F(WorldScreensTest, AHitEnemyShowsItsHealthBarAboveItsMasts) {
    ASSERT_NO_FATAL_FAILURE(IntoBattle());
    const std::vector<GameObject*> enemies = EnemiesAhead();
    engine->StepFrames(20);
    int shown = 0;
    for (GameObject* enemy : enemies) {
        auto* bar = enemy->transform().root().gameObject().GetComponentInChildren<EnemyCanvasHP>();
        ASSERT_NE(bar, nullptr);
        bar->ShowHP(0.5f);
    }
    engine->StepFrames(25);  // faded in
    Draw();
    SaveScreenshot("health_bars");
    for (GameObject* enemy : enemies) {
        auto* bar = enemy->transform().root().gameObject().GetComponentInChildren<EnemyCanvasHP>();
        const engine::Transform* fill = bar->transform().Find("Fill");
        ASSERT_NE(fill, nullptr);
        Color filled, empty;
        if (!PixelAt(fill->TransformPoint({-0.25f, 0, 0}), filled) ||
            !PixelAt(fill->TransformPoint({0.25f, 0, 0}), empty))
            continue;
        ++shown;
        EXPECT_TRUE(filled.r > 0.3f && filled.g > 0.3f && filled.b < filled.r - 0.15f)
            << "half way from red to green: " << filled.r << " " << filled.g << " " << filled.b;
        EXPECT_TRUE(empty.r < 0.25f && empty.g < 0.25f && empty.b < 0.3f)
            << "the black back: " << empty.r << " " << empty.g << " " << empty.b;
    }
    EXPECT_GE(shown, 1);
}

// A broadside in flight: every ball that shows is drawn in the ball's colours where the camera
// projects it.
TEST_F(WorldScreensTest, ABroadsideInFlightShowsItsBalls) {
    ASSERT_NO_FATAL_FAILURE(IntoBattle());
    EnemiesAhead();
    engine->StepSeconds(1.5);  // the target detector starts a second into the battle; the guns turn
    ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Fire"); }, 300));
    ASSERT_TRUE(engine::UI::Click("Canvas/Fire"));
    std::vector<CannonBallController*> balls;
    for (int frame = 0; frame < 120 && balls.empty(); ++frame) {
        engine->StepFrames(1);
        for (CannonBallController* ball : engine::FindObjectsOfType<CannonBallController>())
            if (ball->gameObject().CompareTag("PCore")) balls.push_back(ball);
    }
    ASSERT_FALSE(balls.empty()) << "the broadside was fired";
    engine->StepFrames(20);  // out from the ship's side
    int shown = 0;
    for (CannonBallController* ball : engine::FindObjectsOfType<CannonBallController>())
        if (ball->gameObject().CompareTag("PCore"))
            shown += ExpectShownInItsColours(ball->gameObject(), {ball->transform().position()});
    EXPECT_GE(shown, 1);
    SaveScreenshot("broadside");
}

// The older battle: its ship is drawn where the camera projects it, where the screen's buttons
// leave it in sight (its middle and most of its hull lie behind them).
TEST_F(WorldScreensTest, TheOlderBattleShowsItsShip) {
    ASSERT_NO_FATAL_FAILURE(IntoMenu());
    engine::SceneManager::LoadScene("Loca_2");
    ASSERT_TRUE(StepUntil([] { return InScene("Loca_2") && !EnemyShip::S().listTEnemyShips.empty(); }));
    engine->StepFrames(30);
    PutAwayWhatCoversTheScreen();
    GameObject* ship = GameObject::Find("Ship");
    ASSERT_NE(ship, nullptr);
    const int shown = ExpectShownInItsColours(*ship, ModelMiddles(*ship));
    SaveScreenshot("Loca_2");
    EXPECT_GE(shown, 1);
}

}  // namespace
}  // namespace worlddraw_tests
