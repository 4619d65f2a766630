#include <gtest/gtest.h>

#include "EnemyFireScene.h"
#include "foundation/AppSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/GameScenes.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kBallSpeed = 50;  // the ball that engages the enemy flies at it at this speed

// The battle with its models: the player's ship lies still and a ball is sent at an enemy on its
// starboard beam.
class BattleEffectsSceneTest : public scenes_test::EnemyFireScene {
protected:
    void SetUp() override {
        EnemyFireScene::SetUp();
        StartEngine();
        AppSettings::SetCurrentShip("corvette");
        scenes::InstallGame();
        engine->Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
        engine->StepFrames(1);
        ASSERT_NO_FATAL_FAILURE(HoldTheShipForFire("corvette"));
        EngagedEnemy(1, 40, 1);
    }
};

// In flight a ball draws its smoke trail behind it; the strike leaves the trail where it was to
// shrink away, and the strike's burst shows for its second, as before.
TEST_F(BattleEffectsSceneTest, AStrikeLeavesTheBallsTrailToShrinkAwayAndBurstsForItsSecond) {
    GameObject* ball = GameObject::FindWithTag("PCore");
    ASSERT_NE(ball, nullptr);
    ASSERT_EQ(ball->transform().childCount(), 1);
    engine::Ref<GameObject> trail = &ball->transform().GetChild(0)->gameObject();
    ASSERT_NE(trail->GetComponent<engine::MeshRenderer>(), nullptr);
    engine->StepFrames(2);
    ASSERT_TRUE(GameObject::FindWithTag("PCore")) << "still in flight";
    EXPECT_LT(Vector3::Angle(trail->transform().forward(), Vector3::Left()), 1) << "along its flight";
    const float length = trail->transform().localScale().z;
    EXPECT_NEAR(length, kBallSpeed * 0.12f, 0.5f);

    for (int frame = 0; frame < 60 && GameObject::FindWithTag("PCore"); ++frame) engine->Step(kFrame);
    ASSERT_EQ(GameObject::FindWithTag("PCore"), nullptr) << "the ball struck";
    ASSERT_TRUE(trail);
    EXPECT_EQ(trail->transform().parent(), nullptr);
    engine::Ref<GameObject> burst = GameObject::Find("ExplosionSmall(Clone)");
    ASSERT_TRUE(burst);
    ASSERT_NE(burst->GetComponent<engine::MeshRenderer>(), nullptr);

    engine->StepSeconds(0.3, kFrame);
    ASSERT_TRUE(trail);
    EXPECT_LT(trail->transform().localScale().z, length * 0.7f);
    engine->StepSeconds(0.35, kFrame);
    EXPECT_FALSE(trail) << "gone";
    engine->StepSeconds(0.2, kFrame);
    EXPECT_TRUE(burst) << "the burst lasts its second";
    engine->StepSeconds(0.2, kFrame);
    EXPECT_FALSE(burst);
}

}  // namespace
