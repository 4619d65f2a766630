#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GunShipFixture.h"
#include "battle/ButtonFirePush.h"
#include "battle/ButtonFireStatus.h"
#include "battle/CannonBallController.h"
#include "battle/DetectorTarget.h"
#include "battle/GunShoot.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widgets.h"
#include "support/SoundEffects.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The player's ship with the battle screen's fire button; shots and reload reports recorded.
class GunBroadsideTest : public gun_test::GunShipTest {
protected:
    void StartRun() override {
        GunShipTest::StartRun();
        reloads.clear();
        testing_support::AddSoundPlayer();
        ButtonFireStatus::S().FireButtonStatus.Subscribe([this](float reload) { reloads.push_back(reload); });
    }

    // The ship (damage level 2: 30 a ball), the fire button and, when given, a target in range.
    void Ready(std::optional<Vector3> enemyAt) {
        engine::PlayerPrefs::SetInt("testship_Damage", 2);
        SpawnPlayerShip();
        GameObject* fire = GameObject::Create("ButtonFire");
        fire->AddComponent<engine::Image>();
        button = fire->AddComponent<engine::Button>();
        fire->AddComponent<ButtonFireStatus>();
        fire->AddComponent<ButtonFirePush>();
        GameObject::Create("Back", &fire->transform())->AddComponent<engine::Image>();
        engine->StepFrames(1);  // the button's first frame
        if (!enemyAt) return;
        GameObject* enemy = GameObject::Create("Enemy");
        enemy->transform().SetPosition(*enemyAt);
        DetectorTarget::S().OnEnemyNearEnough.Raise(enemy);
    }

    static std::vector<CannonBallController*> Balls() {
        std::vector<CannonBallController*> balls;
        for (GameObject* ball : GameObject::FindGameObjectsWithTag("PCore"))
            balls.push_back(ball->GetComponent<CannonBallController>());
        return balls;
    }

    // Each frame the reload falls by the frame time over the reload time (3 s) and ends at or
    // just below 0.
    void ExpectFullReload() const {
        ASSERT_GE(reloads.size(), 180u);
        ASSERT_LE(reloads.size(), 181u);
        EXPECT_NEAR(reloads.front(), 1 - 1.0f / 180, 1e-5f);
        for (std::size_t i = 1; i < reloads.size(); ++i)
            EXPECT_NEAR(reloads[i - 1] - reloads[i], 1.0f / 180, 1e-5f);
        EXPECT_LE(reloads.back(), 0);
        EXPECT_GT(reloads[reloads.size() - 2], 0);
    }

    // The shots heard: "canon shoot" at volume factor 1, so at the sound volume.
    static int Shots() {
        int count = 0;
        for (const auto& shot : testing_support::OneShots()) {
            EXPECT_EQ(shot, (testing_support::PlayedSound{"canon shoot", 0.5f}));
            ++count;
        }
        return count;
    }

    engine::Button* button = nullptr;
    std::vector<float> reloads;
};

TEST_F(GunBroadsideTest, APressFiresTheAimedSideThenTheButtonWaitsForTheReload) {
    Ready(Vector3{-150, 0, 20});
    ASSERT_TRUE(button->Press());
    ASSERT_TRUE(button->Press());  // while the broadside is being fired: ignored
    engine->StepSeconds(1);
    EXPECT_EQ(Shots(), 2);
    const auto balls = Balls();
    ASSERT_EQ(balls.size(), 2u);
    for (const CannonBallController* ball : balls) {
        EXPECT_FLOAT_EQ(ball->GetDamage(), 30);
        EXPECT_LT(ball->transform().position().x, -2);  // launched from the port guns, to port
    }

    EXPECT_FALSE(button->Press());  // reloading
    engine::Time::SetTimeScale(0);
    const std::size_t beforePause = reloads.size();
    engine->StepSeconds(5);
    EXPECT_FLOAT_EQ(reloads.back(), reloads[beforePause - 1]);  // a pause stops the reload
    EXPECT_FALSE(button->Press());
    engine::Time::SetTimeScale(1);
    engine->StepSeconds(3);
    EXPECT_EQ(Shots(), 2);
    EXPECT_TRUE(button->Press());
    engine->StepSeconds(1);
    EXPECT_EQ(Shots(), 4);
}

TEST_F(GunBroadsideTest, EveryPressRunsAFullReloadEvenWithNoSideAimed) {
    struct Case {
        const char* name;
        std::optional<Vector3> enemyAt;
        int shots;
    };
    const Case cases[] = {{"target to starboard", Vector3{120, 0, 0}, 2}, {"no target", std::nullopt, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        Ready(c.enemyAt);
        ASSERT_TRUE(button->Press());
        engine->StepSeconds(4);
        EXPECT_EQ(Shots(), c.shots);
        ExpectFullReload();
        EXPECT_FALSE(attack->isAttack);
        EXPECT_TRUE(button->interactable);
    }
}

}  // namespace
