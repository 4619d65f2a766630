#include <gtest/gtest.h>

#include <vector>

#include "battle/WindContorller.h"
#include "battle/WindDetector.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kFrame = 0.02;  // one physics step per frame

// The older ship heading north with the detector under it, given its flag, sails and animator
// as the older ship setter does.
class WindDetectorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        WindContorller::S().VectWind = {0, 0, -1};
        WindDetector::S().sailsK = 0.6f;  // left over from an earlier battle
        ship = engine::GameObject::Create("Ship");
        animator = ship->AddComponent<engine::Animator>();
        flag = engine::GameObject::Create("Flag", &ship->transform());
        sail = engine::GameObject::Create("Sail", &ship->transform());
        sail->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
        back = engine::GameObject::Create("WindBack", &ship->transform())->AddComponent<engine::SpriteRenderer>();
        detector = engine::GameObject::Create("WindDetector", &ship->transform())->AddComponent<WindDetector>();
        detector->tFlag = flag;
        detector->tMasSails.emplace_back(sail);
        detector->animSails = animator;
        detector->tWindBack = &back->gameObject();
    }

    engine::GameObject* ship = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* flag = nullptr;
    engine::GameObject* sail = nullptr;
    engine::SpriteRenderer* back = nullptr;
    WindDetector* detector = nullptr;
};

TEST_F(WindDetectorTest, StartsFurledAndOpensAndFurlsOnTheOlderSailButtons) {
    engine->StepFrames(5, kFrame);
    EXPECT_EQ(WindDetector::S().sailsK, 0.0f);
    EXPECT_EQ(sail->transform().forward(), engine::Vector3(1, 0, 0));  // furled sails hold still

    detector->OnOpenSails();
    engine->StepFrames(110, kFrame);
    EXPECT_NEAR(WindDetector::S().sailsK, 1.01f, 1e-4);
    EXPECT_EQ(animator->GetFloat("BlendSails"), WindDetector::S().sailsK);
    EXPECT_FALSE(detector->isCoroutSails);

    detector->OnCloseSails();  // the routine takes its first step at once
    engine->StepFrames(50, kFrame);
    ASSERT_NEAR(WindDetector::S().sailsK, 0.5f, 1e-4);
    detector->OnOpenSails();  // turns the running routine round
    engine->Step(kFrame);
    EXPECT_NEAR(WindDetector::S().sailsK, 0.51f, 1e-4);
}

TEST_F(WindDetectorTest, HeadingTheShipsWayItPublishesTheWindFactorAndTrimsDownwind) {
    detector->OnOpenSails();
    engine->StepFrames(300, kFrame);
    EXPECT_FLOAT_EQ(WindDetector::S().windK, 1.0f);  // dead astern
    EXPECT_EQ(back->color.a, 1.0f);                    // never lit: still the sprite's own colour
    EXPECT_LT(engine::Vector3::Angle(sail->transform().forward(), {0, 0, 1}), 1.0f);
    EXPECT_EQ(flag->transform().up(), engine::Vector3(0, 0, 1));

    ship->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    engine->Step(kFrame);
    EXPECT_FLOAT_EQ(WindDetector::S().windK, 0.5f);
    ship->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    engine->Step(kFrame);
    EXPECT_NEAR(WindDetector::S().windK, 0.0f, 1e-5);
    EXPECT_NEAR(back->color.a, 1.0f, 1e-5);  // heading into the wind: fully red
    EXPECT_EQ(back->color.g, 0.0f);
}

}  // namespace
