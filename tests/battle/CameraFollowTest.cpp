/*
 * Checks three camera helpers by placing a target or a parent, stepping the engine and comparing
 * the resulting transform with values worked out by hand. Single frames pin down the easing rate,
 * and long runs pin down where the motion settles. The components do their work during the
 * engine's frames, so a result can be read only after a step.
 */
#include <gtest/gtest.h>

#include "battle/CamReflectStabilizator.h"
#include "battle/FollowCam.h"
#include "battle/SmoothFollow2D.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class CameraFollowTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        target = GameObject::Create("Target");
    }

    GameObject* target = nullptr;
};

TEST_F(CameraFollowTest, TheFollowCameraEasesRoundBehindTheTargetAndUpAboveIt) {
    target->transform().SetPosition({0, 2, 0});
    target->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    auto* cam = GameObject::Create("Cam")->AddComponent<FollowCam>();
    cam->transform().SetPosition({0, 0, -10});
    cam->target = target;
    cam->rotationDamping = 3;
    cam->heightDamping = 6;

    engine->Step(1.0 / 60);  // yaw 0 -> 90 by 5%, height 0 -> 7 by 10%
    const Vector3 p = cam->transform().position();
    // The yaw eases by 3 / 60 = 5% of 90, which is 4.5 degrees, and the camera stands 10 units
    // behind along it. The height eases by 6 / 60 = 10% toward 7, five above the target, giving
    // 0.7.
    const Vector3 behind = Vector3(0, 2, 0) - Quaternion::Euler(0, 4.5f, 0) * Vector3::Forward() * 10;
    EXPECT_EQ(p, Vector3(behind.x, 0.7f, behind.z));
    // The view aims at the target itself, so it tilts with the height still missing instead of
    // following the eased yaw alone.
    EXPECT_EQ(cam->transform().forward(), (Vector3(0, 2, 0) - p).Normalized());

    engine->StepSeconds(5);
    // By now the easing has run out: a target heading 90 faces +x, so ten units behind it is x =
    // -10.
    EXPECT_EQ(cam->transform().position(), Vector3(-10, 7, 0));
}

TEST_F(CameraFollowTest, TheFollowCameraTurnsTheShortWayAndStaysWithoutATarget) {
    target->transform().SetRotation(Quaternion::Euler(0, 350, 0));
    auto* cam = GameObject::Create("Cam")->AddComponent<FollowCam>();
    cam->transform().SetRotation(Quaternion::Euler(0, 10, 0));
    cam->target = target;
    cam->rotationDamping = 3;
    engine->StepFrames(1);
    // From 10 to 350 the short way is -20 degrees, and 5% of it is -1, giving 9. The long way
    // round would give 10 + 17 = 27.
    EXPECT_NEAR(cam->transform().eulerAngles().y, 9, 1e-3f);

    engine::Destroy(target);
    engine->StepFrames(1);
    const Vector3 kept = cam->transform().position();
    engine->StepFrames(10);
    EXPECT_EQ(cam->transform().position(), kept);
}

TEST_F(CameraFollowTest, TheTwoAxisFollowerSettlesOnTheTargetsXAndYKeepingItsZ) {
    target->transform().SetPosition({10, -4, 100});
    auto* follower = GameObject::Create("Follower")->AddComponent<SmoothFollow2D>();
    follower->transform().SetPosition({0, 0, -3});
    follower->target = target;
    follower->damperX = 0.3f;
    follower->damperY = 0.6f;

    engine->StepSeconds(0.3);
    const Vector3 midway = follower->transform().position();
    EXPECT_GT(midway.x, 3);
    EXPECT_LT(midway.x, 10);
    // Dividing by the goals 10 and -4 turns both positions into shares of the way covered, so axes
    // of different length and sign can be compared.
    EXPECT_GT(midway.x / 10, midway.y / -4);  // the shorter smoothing time is ahead

    engine->StepSeconds(5);
    // The target's z of 100 must not leak in: the follower keeps its own -3.
    EXPECT_EQ(follower->transform().position(), Vector3(10, -4, -3));
}

TEST_F(CameraFollowTest, TheUprightKeeperLevelsItsViewAndKeepsItsHeading) {
    GameObject* rig = GameObject::Create("Rig");
    rig->transform().SetRotation(Quaternion::Euler(0, 40, 25));  // rolled by the swell
    GameObject* view = GameObject::Create("View", &rig->transform());
    view->AddComponent<CamReflectStabilizator>();

    engine->StepFrames(1);

    EXPECT_EQ(view->transform().up(), Vector3::Up());
    // A roll turns about the forward axis and leaves the heading alone, so the expected view is
    // the rig's yaw of 40 without its 25 of roll.
    EXPECT_EQ(view->transform().forward(), Quaternion::Euler(0, 40, 0) * Vector3::Forward());
}

}  // namespace
