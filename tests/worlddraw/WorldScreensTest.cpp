#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorldTest.h"
#include "battle/CannonBallController.h"
#include "battle/EnemyShip.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/UI.h"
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
    void ReachMenu() {
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    }

    // The battle of "Loca_1" with its enemies, which the test then places.
    void IntoBattle() {
        ASSERT_NO_FATAL_FAILURE(ReachMenu());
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
            const float ahead = 30 + 12 * static_cast<float>(enemies.size());  // within 63: they engage
            enemy->transform().root().SetPosition(t.position() + t.forward() * ahead +
                                                  t.right() * (35 * side));
            side = -side;
            enemies.push_back(enemy);
        }
        return enemies;
    }
};

// Each of the four ships the hangar shows stands on the screen: its middle is drawn in its own
// colours, not the sea's or the sky's.
TEST_F(WorldScreensTest, TheMenuShowsEachOfTheFourShips) {
    ASSERT_NO_FATAL_FAILURE(ReachMenu());
    const char* const buttons[] = {"Shooner", "Drakar", "Frigate", "Corvette"};
    const ShipType types[] = {ShipType::Shooner, ShipType::Drakar, ShipType::Frigate, ShipType::Corvette};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(buttons[i]);
        ASSERT_TRUE(engine::UI::Click(std::string("Canvas/ShipButtons/") + buttons[i]));
        engine->StepSeconds(1.1);  // the camera's flight to the ship
        GameObject* ship = GameObject::Find("Ships/" + ShipAssets::Get(types[i])->ShipName);
        ASSERT_NE(ship, nullptr);
        const Vector3 centre = ship->transform().Find("Model/Hull")->position();
        Draw();
        Color pixel;
        ASSERT_TRUE(PixelAt(centre, pixel));
        EXPECT_TRUE(OnColours(pixel, ColoursOf(*ship))) << pixel.r << " " << pixel.g << " " << pixel.b;
        EXPECT_FALSE(SeaOrSky(pixel));
        SaveScreenshot(std::string("menu_") + buttons[i]);
    }
}

// Engaged enemies in view: the middle of each is drawn in its colours; with the camera turned
// round, the same pixels show the sea or the sky.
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
        const auto* ship = enemy->GetComponent<EnemyShip>();
        ASSERT_TRUE(ship->IsFight());
        const Vector3 centre = HullCentre(*enemy);
        if (!ShowsAt(enemy->transform().root().gameObject(), centre)) continue;
        Color pixel;
        ASSERT_TRUE(PixelAt(centre, pixel));
        const std::vector<Color> colours = ColoursOf(enemy->transform().root().gameObject());
        EXPECT_TRUE(OnColours(pixel, colours)) << pixel.r << " " << pixel.g << " " << pixel.b;
        seen.push_back({centre, colours});
    }
    ASSERT_GE(seen.size(), 2u) << "the enemies ahead are in view";
    SaveScreenshot("battle");

    engine::Transform& camera = engine::Camera::main()->transform();
    const engine::Vector3 screens[2] = {engine::Camera::main()->WorldToScreenPoint(seen[0].centre),
                                        engine::Camera::main()->WorldToScreenPoint(seen[1].centre)};
    camera.Rotate(Vector3{0, 180, 0}, engine::Space::World);
    Draw();
    for (int i = 0; i < 2; ++i) {
        const Color pixel = gl->At(static_cast<int>(screens[i].x), static_cast<int>(screens[i].y));
        EXPECT_TRUE(SeaOrSky(pixel)) << pixel.r << " " << pixel.g << " " << pixel.b;
        EXPECT_FALSE(OnColours(pixel, seen[i].colours));
    }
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
    for (CannonBallController* ball : engine::FindObjectsOfType<CannonBallController>()) {
        if (!ball->gameObject().CompareTag("PCore")) continue;
        const Vector3 at = ball->transform().position();
        if (!ShowsAt(ball->gameObject(), at)) continue;
        Color pixel;
        ASSERT_TRUE(PixelAt(at, pixel));
        EXPECT_TRUE(OnColours(pixel, ColoursOf(ball->gameObject())))
            << pixel.r << " " << pixel.g << " " << pixel.b;
        ++shown;
    }
    EXPECT_GE(shown, 1);
    SaveScreenshot("broadside");
}

// The older battle: its ship is drawn where the camera projects it.
TEST_F(WorldScreensTest, TheOlderBattleShowsItsShip) {
    ASSERT_NO_FATAL_FAILURE(ReachMenu());
    engine::SceneManager::LoadScene("Loca_2");
    ASSERT_TRUE(StepUntil([] { return InScene("Loca_2") && !EnemyShip::S().listTEnemyShips.empty(); }));
    engine->StepFrames(30);
    GameObject* ship = GameObject::Find("Ship");
    ASSERT_NE(ship, nullptr);
    Draw();
    Color pixel;
    ASSERT_TRUE(PixelAt(ship->transform().position(), pixel));
    EXPECT_TRUE(OnColours(pixel, ColoursOf(*ship))) << pixel.r << " " << pixel.g << " " << pixel.b;
    EXPECT_FALSE(SeaOrSky(pixel));
    SaveScreenshot("Loca_2");
}

}  // namespace
}  // namespace worlddraw_tests
