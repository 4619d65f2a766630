#include <gtest/gtest.h>

#include "battle/DetectAllShips.h"
#include "battle/EnemyShip.h"
#include "battle/NGameMenu.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

class DetectorAllShipsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    static GameObject* Listed(const char* name, engine::Vector3 at) {
        GameObject* ship = GameObject::Create(name);
        ship->transform().SetPosition(at);
        EnemyShip::S().listTEnemyShips.emplace_back(ship);
        return ship;
    }
};

// The scanner at the origin faces +z: it wants the nearest ship within range whose bearing lies
// strictly between 20 and 120 degrees off the bow, to either side.
TEST_F(DetectorAllShipsTest, PicksTheNearestShipInRangeOffTheBowAndStopsAtALoss) {
    auto* scanner = GameObject::Create("Scanner")->AddComponent<DetectAllShips>();
    auto* menu = GameObject::Create("Menu")->AddComponent<NGameMenu>();
    Listed("ahead", {0, 0, 100});                    // 0 degrees
    Listed("far abeam", {500, 0, 0});                // out of range
    Listed("abeam", {-200, 0, 50});                  // 76 degrees, 42500 away
    Listed("quarter", {150, 0, -100});               // 124 degrees
    GameObject* bow = Listed("bow", {100, 0, 150});  // 34 degrees, 32500 away
    engine->StepSeconds(0.5);
    EXPECT_TRUE(scanner->tTarget == bow);

    menu->OnLost();
    engine->StepSeconds(0.5);
    EXPECT_FALSE(scanner->isDetect);
}

}  // namespace
