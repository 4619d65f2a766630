/*
 * Drives an orbiting camera through simulated fingers. The touch area turns a one-finger drag into
 * turn speeds on the camera and a two-finger pinch into a distance fraction, and the camera
 * applies them over the following frames. A drag counts only after Press, while a pinch needs no
 * Press but takes frames to start before it measures. Tests therefore feed fingers frame by frame,
 * and the order of those frames is part of each check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/CamViewController.h"
#include "battle/MyFollowCam.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Touch;
using engine::Vector3;

class CameraOrbitTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        target = GameObject::Create("Target");
        target->transform().SetPosition({5, 0, 5});
        target->transform().SetRotation(Quaternion::Euler(0, 90, 0));
        cam = GameObject::Create("Orbit")->AddComponent<MyFollowCam>();
        cam->minDist = 10;
        cam->maxDist = 30;
        // The front target is the one SetFrontTarget returns to; tTarget is the one circled now.
        // Both start as the same object.
        cam->tTargetFront = target;
        cam->tTarget = target;
        view = GameObject::Create("TouchArea")->AddComponent<CamViewController>();
        view->followCam = cam;
    }

    // Puts the fingers down (or lifts them all) and runs the frame that sees them.
    void Fingers(const std::vector<engine::Vector2>& positions) {
        std::vector<Touch> fingers;
        // A finger's id is its place in the list, so the first position continues the same finger
        // from one call to the next.
        for (const auto& p : positions) fingers.push_back({static_cast<int>(fingers.size()), p});
        engine::Input::SetFingers(fingers);
        engine->StepFrames(1);
    }

    GameObject* target = nullptr;
    MyFollowCam* cam = nullptr;
    CamViewController* view = nullptr;
};

TEST_F(CameraOrbitTest, CirclesBehindTheTargetHeadingAtTheMiddleDistance) {
    cam->angleY = 30;
    engine->StepFrames(1);

    // The starting fraction of 0.5 between 10 and 30 gives 10 + 0.5 * 20 = 20.
    EXPECT_FLOAT_EQ(cam->dist, 20);
    EXPECT_FLOAT_EQ(cam->angleX, 20);
    // The camera's own pitch and yaw are applied within the target's heading, so the orbit turns
    // along with the target.
    const Quaternion orbit = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(20, 30, 0);
    EXPECT_EQ(cam->transform().position(), Vector3(5, 0, 5) - orbit * Vector3::Forward() * 20);
    EXPECT_EQ(cam->transform().forward(), orbit * Vector3::Forward());
}

TEST_F(CameraOrbitTest, ADragOfAHundredPixelsLeftTurnsFiveDegreesThenDiesDownToTwentyFive) {
    Fingers({{500, 300}});
    view->Press();
    Fingers({{400, 300}});
    // 100 pixels give a speed of 5, or 0.05 degrees a pixel. It is not applied yet: angleY takes
    // it up in the next frame.
    EXPECT_FLOAT_EQ(cam->dY, 5);

    view->Release();
    Fingers({{400, 300}});
    EXPECT_FLOAT_EQ(cam->angleY, 5);
    engine->StepFrames(1);
    // The speed keeps 0.8 of itself per frame, so the steps are 5, 4, 3.2 and so on, and their sum
    // tends to 5 / (1 - 0.8) = 25.
    EXPECT_FLOAT_EQ(cam->angleY, 9);

    engine->StepFrames(600);
    EXPECT_EQ(cam->stateY, 0);
    EXPECT_NEAR(cam->angleY, 25, 1e-3f);
}

TEST_F(CameraOrbitTest, AVerticalDragGlidesThePitchWithinItsLimits) {
    Fingers({{500, 300}});
    view->Press();
    Fingers({{500, 700}});
    // 400 pixels give 4 degrees here, 0.01 a pixel, a fifth of the sideways rate. The pitch then
    // goes from 20 to 24.
    EXPECT_FLOAT_EQ(cam->dX, 4);
    engine->StepFrames(1);
    EXPECT_FLOAT_EQ(cam->angleX, 24);
    Fingers({});
    engine->StepFrames(1);

    for (float drag : {100000.0f, -100000.0f}) {
        // RotateY takes the vertical drag and changes the pitch, angleX. Either drag is far larger
        // than the range, so the glide has to stop exactly on a limit and return to the idle
        // state.
        cam->RotateY(drag);
        engine->StepFrames(400);
        EXPECT_EQ(cam->stateX, 0);
        EXPECT_FLOAT_EQ(cam->angleX, drag > 0 ? cam->maxAngleX : cam->minAngleX);
    }
}

// A second finger ends the drag; the turn only follows a drag that began with Press.
TEST_F(CameraOrbitTest, OnlyAOneFingerDragAfterPressTurns) {
    Fingers({{500, 300}});
    Fingers({{300, 300}});
    EXPECT_EQ(cam->dY, 0);

    view->Press();
    Fingers({{300, 300}, {900, 300}});
    // The remaining finger moves another 200 pixels, which must not count: once the second finger
    // has ended the drag, a new Press is needed.
    Fingers({{100, 300}});
    EXPECT_EQ(cam->dY, 0);
    EXPECT_EQ(view->stateY, 0);
    EXPECT_EQ(view->stateX, 0);
}

struct PinchCase {
    const char* name;
    float endSpread;
    float k;         // the fraction during the pinch
    float lastK;     // the fraction remembered when it ends
    float distance;  // the camera's distance
};

class CameraPinchTest : public CameraOrbitTest, public ::testing::WithParamInterface<PinchCase> {};

// Each pinch starts 300 pixels apart, after a last fraction of 0.5.
TEST_P(CameraPinchTest, ThePinchSetsTheDistanceFractionFromTheLastOne) {
    Fingers({{100, 500}, {400, 500}});  // idle -> starting
    Fingers({{100, 500}, {400, 500}});  // starting: 300 pixels stand for 0.5
    Fingers({{100, 500}, {400, 500}});
    EXPECT_FLOAT_EQ(view->k, 0.5f);
    EXPECT_FLOAT_EQ(cam->dist, 20);

    Fingers({{100, 500}, {100 + GetParam().endSpread, 500}});
    // The fraction scales with the spread: 0.5 * 450 / 300 = 0.75, and 10 + 0.75 * 20 = 25. A
    // spread of 900 would give 1.5 and is held at 1. A spread of 0 is held at 0.001, as a
    // remembered 0 would leave the next pinch nothing to scale.
    EXPECT_FLOAT_EQ(view->k, GetParam().k);
    EXPECT_FLOAT_EQ(cam->dist, GetParam().distance);

    Fingers({});  // the lifted fingers are reported once more, then gone
    engine->StepFrames(1);
    EXPECT_EQ(view->stateDist, 0);
    EXPECT_FLOAT_EQ(view->lastK, GetParam().lastK);
}

// The case names become part of the test names, where GoogleTest allows no spaces, hence the
// underscores.
INSTANTIATE_TEST_SUITE_P(Spreads, CameraPinchTest,
                         ::testing::Values(PinchCase{"held", 300, 0.5f, 0.5f, 20},
                                           PinchCase{"spread_to_450", 450, 0.75f, 0.75f, 25},
                                           PinchCase{"spread_past_the_range", 900, 1, 1, 30},
                                           PinchCase{"closed", 0, 0.001f, 0.001f, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraOrbitTest, ANextPinchResumesFromTheLastFraction) {
    view->lastK = 0.75f;
    Fingers({{100, 500}, {400, 500}});
    Fingers({{100, 500}, {400, 500}});
    Fingers({{100, 500}, {300, 500}});
    // The opening 300 pixels now stand for 0.75, so closing to 200 gives 0.75 * 200 / 300 = 0.5.
    EXPECT_FLOAT_EQ(view->k, 0.5f);
    EXPECT_FLOAT_EQ(cam->dist, 20);
}

TEST_F(CameraOrbitTest, TheTargetButtonsSwitchTheCircledTarget) {
    GameObject* left = GameObject::Create("Left");
    left->transform().SetPosition({-40, 0, 0});
    cam->tTargetLeft = left;
    cam->SetLeftTarget();
    engine->StepFrames(1);
    EXPECT_NEAR(Vector3::Distance(cam->transform().position(), left->transform().position()), 20, 1e-3f);
    cam->SetRithtTarget();
    // No right target was assigned, so the switch leaves the camera with none; it takes effect at
    // once, without a frame.
    EXPECT_FALSE(cam->tTarget);
    cam->SetFrontTarget();
    EXPECT_EQ(cam->tTarget, target);
}

}  // namespace
