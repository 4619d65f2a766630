/*
 * Drives a SailController on a bare ship under chosen winds and checks its thrust factor, the
 * gradual opening of the sails, and how the flag and sails turn. SailShip puts the parts in place
 * before a frame runs, while the wind is a shared value set through WindContorller::S(). The
 * thrust factor answers an order at once, but the opening sailsK moves by 0.01 a frame, so tests
 * step a counted number of frames and compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/ButtonMoveStop.h"
#include "battle/SailController.h"
#include "battle/ShipElementHolder.h"
#include "battle/WindContorller.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kFrame = 0.02;  // one physics step per frame

// A ship template root heading `yaw` degrees from north, with a flag, two sails and the sails'
// animator; nothing has run yet.
struct SailShip {
    explicit SailShip(float yaw) {
        root = engine::GameObject::Create("Ship");
        root->transform().SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        // The holder gets its flag and sails before the controller is added, so they are there
        // whenever the controller first looks for them.
        auto* holder = root->AddComponent<ShipElementHolder>();
        flag = engine::GameObject::Create("Flag", &root->transform());
        holder->tFlag = flag;
        for (const char* name : {"Fore", "Main"}) {
            engine::GameObject* sail = engine::GameObject::Create(name, &root->transform());
            sails.push_back(sail);
            holder->tMasSails.emplace_back(sail);
        }
        animator = root->AddComponent<engine::Animator>();
        controller = root->AddComponent<SailController>();
    }
    // Plain pointers to objects that the engine holds; SailShip frees nothing. After StartEngine a
    // new SailShip has to be made, as the loops below do.
    engine::GameObject* root;
    engine::GameObject* flag;
    std::vector<engine::GameObject*> sails;
    engine::Animator* animator;
    SailController* controller;
};

class SailControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    // The vector points to where the wind comes from, so downwind is its negative: {0, 0, -1}
    // blows from the south and is dead astern of a ship heading north.
    static void SetWind(engine::Vector3 wind) { WindContorller::S().VectWind = wind; }
};

TEST_F(SailControllerTest, ThrustFactorFollowsTheWindAngleAndTheOrderAtOnce) {
    struct Case {
        const char* what;
        engine::Vector3 wind;
        float yaw;
        bool open;
        // The values fit 2 - angle / 90, with the angle in degrees off dead astern and a floor of
        // 0.8. At 54 degrees that is 2 - 0.6 = 1.4, at 90 it is 1, and at 180 the result of 0 is
        // raised to 0.8.
        float thrust;
    };
    const Case cases[] = {
        {"heading the camera's way: dead astern", {0, 0, -1}, 0, true, 2.0f},
        {"dead ahead", {0, 0, -1}, 180, true, 0.8f},
        {"abeam", {0, 0, -1}, 90, true, 1.0f},
        {"broad reach", {0, 0, -1}, 54, true, 1.4f},
        {"no wind counts as dead ahead", {0, 0, 0}, 0, true, 0.8f},
        {"ordered furled", {0, 0, -1}, 0, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartEngine();
        SetWind(c.wind);
        SailShip ship(c.yaw);
        ship.controller->isSailsOpen = c.open;
        // One frame opens the sails by just 0.01, yet the full factor is expected, so thrust must
        // not wait for the opening.
        engine->Step(kFrame);
        EXPECT_NEAR(ship.controller->GetValueForceMove(), c.thrust, 1e-4);
    }
}

TEST_F(SailControllerTest, OpensOverAHundredAndOneFramesAndShowsTheOpening) {
    SetWind({0, 0, -1});
    SailShip ship(0);
    SailController& sails = *ship.controller;
    engine->Step(kFrame);
    EXPECT_FLOAT_EQ(sails.sailsK, 0.01f);
    EXPECT_TRUE(sails.isCoroutSails);
    // Steering never falls below 0.3, however little the sails are open.
    EXPECT_FLOAT_EQ(sails.GetSteer(), 0.3f);

    // With the first frame this makes 101 steps of 0.01. The opening ends just past 1, at 1.01,
    // and not at 1 exactly.
    engine->StepFrames(100, kFrame);
    EXPECT_NEAR(sails.sailsK, 1.01f, 1e-4);
    EXPECT_EQ(ship.animator->GetFloat("BlendSails"), sails.sailsK);
    // The routine still counts as running in the frame of its last increment; the flag clears in a
    // later frame, which the next block covers.
    EXPECT_TRUE(sails.isCoroutSails);

    engine->StepFrames(10, kFrame);
    EXPECT_NEAR(sails.sailsK, 1.01f, 1e-4);
    EXPECT_FALSE(sails.isCoroutSails);
    // Capped at 1 although sailsK stands at 1.01.
    EXPECT_FLOAT_EQ(sails.GetSteer(), 1.0f);
}

// Two routines at once would move the opening 0.02 a frame, or not at all.
TEST_F(SailControllerTest, OrdersWhileOpeningTurnTheOneRunningRoutineRound) {
    SetWind({0, 0, -1});
    SailShip ship(0);
    SailController& sails = *ship.controller;
    engine->StepFrames(50, kFrame);
    ASSERT_NEAR(sails.sailsK, 0.5f, 1e-4);

    struct Leg {
        int frames;
        float perFrame;
    };
    // From 0.5, 20 frames of closing lead to 0.3, and 71 frames of opening then lead to 0.3 + 0.71
    // = 1.01.
    const Leg legs[] = {{20, -0.01f}, {71, 0.01f}};
    for (const Leg& leg : legs) {
        ButtonMoveStop::S().OnButtonMove.Raise();
        // Checked before any step: the order alone switches the thrust on or off, while the sails
        // are still partly open.
        EXPECT_EQ(sails.GetValueForceMove() > 0, leg.perFrame > 0);
        for (int i = 0; i < leg.frames; ++i) {
            const float before = sails.sailsK;
            engine->Step(kFrame);
            // Checked frame by frame, since a second routine running alongside could still end at
            // the right total.
            ASSERT_NEAR(sails.sailsK - before, leg.perFrame, 1e-5) << "frame " << i;
        }
    }
    EXPECT_NEAR(sails.sailsK, 1.01f, 1e-4);
    engine->StepFrames(3, kFrame);
    EXPECT_NEAR(sails.sailsK, 1.01f, 1e-4);
    EXPECT_FALSE(sails.isCoroutSails);
}

TEST_F(SailControllerTest, FurledSailsHoldStillWhileTheFlagStreamsDownwind) {
    SetWind({0, 0, -1});
    SailShip ship(30);
    ship.controller->isSailsOpen = false;
    engine->StepFrames(3, kFrame);
    ASSERT_LE(ship.controller->sailsK, 0.0f);
    // Gives the fore sail a rotation unlike the ship's and the main sail's, so that a sail reset
    // to some common direction would not pass for one held still.
    ship.sails[0]->transform().SetRotation(engine::Quaternion::Euler(0, 70, 0));
    const engine::Quaternion fore = ship.sails[0]->transform().rotation();
    const engine::Quaternion main = ship.sails[1]->transform().rotation();

    // The lengths differ, {-0.3, 0, 0.4} being 0.5 long, so the flag has to follow the direction
    // alone.
    const engine::Vector3 winds[] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-0.3f, 0, 0.4f}, {0.5f, 0, -0.5f}};
    for (engine::Vector3 wind : winds) {
        SCOPED_TRACE(testing::Message() << "wind " << wind);
        SetWind(wind);
        engine->StepFrames(2, kFrame);
        EXPECT_EQ(ship.flag->transform().up(), -wind.Normalized());
        EXPECT_EQ(ship.flag->transform().forward(), engine::Vector3::Up());
        EXPECT_EQ(ship.sails[0]->transform().rotation(), fore);
        EXPECT_EQ(ship.sails[1]->transform().rotation(), main);
    }
}

TEST_F(SailControllerTest, SetSailsSwingToCatchTheWind) {
    // Sine and cosine of 45 degrees, so {-d, 0, d} is a unit vector halfway between ahead and
    // port.
    const float d = std::sqrt(0.5f);
    const float rad = 3.14159265f / 180;
    struct Case {
        const char* what;
        engine::Vector3 wind;  // the ship heads north
        engine::Vector3 sail;
    };
    // The switch from running downwind to a fixed 45 degrees lies between 20 and 40 degrees off
    // astern. The sines and cosines take angles from north, so 160 is 20 degrees off astern on the
    // starboard side.
    const Case cases[] = {
        {"dead astern: downwind", {0, 0, -1}, {0, 0, 1}},
        {"20 degrees off astern: downwind", {std::sin(160 * rad), 0, std::cos(160 * rad)},
         {-std::sin(160 * rad), 0, -std::cos(160 * rad)}},
        {"40 degrees off astern, from starboard: 45 degrees to port",
         {std::sin(140 * rad), 0, std::cos(140 * rad)}, {-d, 0, d}},
        {"from port: 45 degrees to starboard", {-1, 0, 0}, {d, 0, d}},
        {"from starboard: 45 degrees to port", {1, 0, 0}, {-d, 0, d}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartEngine();
        SetWind(c.wind);
        SailShip ship(0);
        // Starts well away from all the expected directions, the nearest being 55 degrees off, so
        // a sail that never turned would fail.
        for (engine::GameObject* sail : ship.sails) sail->transform().SetRotation(engine::Quaternion::Euler(0, -100, 0));
        // Six seconds of game time, as the sails swing round over many frames and are then judged
        // to within 1 degree.
        engine->StepFrames(300, kFrame);
        for (engine::GameObject* sail : ship.sails)
            EXPECT_LT(engine::Vector3::Angle(sail->transform().forward(), c.sail), 1.0f);
    }
}

}  // namespace
