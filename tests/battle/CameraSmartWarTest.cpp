/*
 * Checks the battle camera in two layers: a camera point on the ship that turns and backs off to
 * frame an enemy, and the rig that glides after that point. Tests raise the detector's event with
 * an enemy, or with null when it is lost, then step frames and measure the point against a second,
 * resting point on the same model. The controller moves from OnPlayer to WarState, then through
 * LeaveWarState back to OnPlayer. It needs the ship's points first, which it takes when the ship
 * has spawned.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/CameraSmartWarController.h"
#include "battle/DetectorTarget.h"
#include "battle/ShipElementHolder.h"
#include "battle/StatusShipController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr float kFar = 1000;  // half the distance to the enemies, so the point turns quickly

class CameraSmartWarTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        ship = GameObject::Create("Ship");
        GameObject* model = GameObject::Create("Model", &ship->transform());
        // The holder sits on a child of the ship, while the controller is given the ship's root,
        // so it has to find the points below it.
        auto* holder = model->AddComponent<ShipElementHolder>();
        holder->tCamCentre = GameObject::Create("CamCentre", &model->transform());
        holder->tCamStart = GameObject::Create("CamStart", &model->transform());
        // Both points start in the same pose. The controller moves `centre`, and `rest` stays as
        // the reference for Turn and BackOff.
        centre = &holder->tCamCentre->transform();
        rest = &holder->tCamStart->transform();
    }

    // The rig, carrying the main camera, created after the ship has spawned.
    CameraSmartWarController* SpawnedRig() {
        // Set before the rig is made, so the controller finds the ship spawned when it wakes and
        // needs no spawn event.
        StatusShipController::S().IsSpawned = true;
        return Rig();
    }
    // Built like scene content: the ship is set before the controller wakes.
    CameraSmartWarController* Rig() {
        // A local copy lets the builder capture the pointer by value instead of capturing the
        // fixture.
        GameObject* shipRoot = ship;
        const engine::Prefab rig{"Rig", [shipRoot](GameObject& root) {
                                     root.SetTag("MainCamera");
                                     root.AddComponent<engine::Camera>();
                                     root.AddComponent<CameraSmartWarController>()->tShip = shipRoot;
                                 }};
        return engine::Instantiate(rig)->GetComponent<CameraSmartWarController>();
    }

    // An enemy whose middle with the ship lies kFar away, `degrees` to starboard of the bow.
    static GameObject* Enemy(float degrees) {
        GameObject* enemy = GameObject::Create("Enemy");
        // The ship stands at the origin, so an enemy at 2 * kFar puts the middle at kFar in the
        // same direction. Negative degrees lie to port.
        enemy->transform().SetPosition(Quaternion::Euler(0, degrees, 0) * Vector3::Forward() * (2 * kFar));
        return enemy;
    }

    // Passing null announces that the target is lost.
    static void Announce(GameObject* enemy) { DetectorTarget::S().OnEnemyNearEnough.Raise(enemy); }

    // The turn of the camera point away from its rest direction (all of it lies level here).
    float Turn() const { return Vector3::Angle(centre->forward(), rest->forward()); }
    float BackOff() const { return Vector3::Distance(centre->position(), rest->position()); }

    // Position and rotation are both checked, because the point could be back in its place and
    // still be turned.
    void ExpectAtRest() const {
        EXPECT_NEAR(BackOff(), 0.0f, 1e-4f);
        EXPECT_NEAR(Quaternion::Angle(centre->rotation(), rest->rotation()), 0.0f, 0.05f);
    }

    GameObject* ship = nullptr;
    engine::Transform* centre = nullptr;
    engine::Transform* rest = nullptr;
};

// The expected back-off is 2 * (turn - 30), held between 0 and 200: a turn of 60 gives 60, and a
// turn of 150 would give 240 but stops at 200.
struct FramingCase {
    const char* name;
    float enemyDegrees;
    float backOff;
};

class CameraFramingTest : public CameraSmartWarTest, public ::testing::WithParamInterface<FramingCase> {};

// The point turns freely up to 30 degrees, then backs off 2 units a degree, at most 200.
TEST_P(CameraFramingTest, TurnsTowardTheMiddleAndBacksOffPastThirtyDegrees) {
    CameraSmartWarController* rig = SpawnedRig();
    Announce(Enemy(GetParam().enemyDegrees));
    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::WarState);

    engine->StepFrames(180);

    // Angle has no sign, so the turn is compared with the size of the enemy's bearing; 180 frames
    // give it time to settle.
    EXPECT_NEAR(Turn(), std::abs(GetParam().enemyDegrees), 0.1f);
    EXPECT_NEAR(BackOff(), GetParam().backOff, 0.2f);
    // Backing off keeps the middle straight ahead.
    EXPECT_NEAR(Vector3::Dot(rest->position() - centre->position(), centre->forward()), GetParam().backOff, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Turns, CameraFramingTest,
                         ::testing::Values(FramingCase{"turn_20_stays", 20, 0}, FramingCase{"turn_30_stays", -30, 0},
                                           FramingCase{"turn_60_backs_off_60", 60, 60},
                                           FramingCase{"turn_150_backs_off_at_most_200", -150, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraSmartWarTest, LosingTheTargetGlidesBackToRestOnTheTwentyThirdFrame) {
    CameraSmartWarController* rig = SpawnedRig();
    Announce(Enemy(70));
    engine->StepFrames(180);
    Announce(nullptr);
    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::LeaveWarState);

    engine->StepFrames(5);
    EXPECT_GT(BackOff(), 1.0f);
    // A turn of 70 had backed off 2 * (70 - 30) = 80, so a value between 1 and 80 shows a glide
    // under way and not a jump.
    EXPECT_LT(BackOff(), 80.0f);
    engine->StepFrames(17);
    // 5 + 17 = 22 frames have passed and the return is still on; the next frame ends it.
    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::LeaveWarState);
    engine->StepFrames(1);
    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::OnPlayer);
    ExpectAtRest();
}

TEST_F(CameraSmartWarTest, ANewTargetDuringTheReturnTurnsTowardItAtOnce) {
    CameraSmartWarController* rig = SpawnedRig();
    Announce(Enemy(70));
    engine->StepFrames(180);
    Announce(nullptr);
    engine->StepFrames(5);
    const Vector3 towardNew = Quaternion::Euler(0, -50, 0) * Vector3::Forward();
    const float before = Vector3::Angle(centre->forward(), towardNew);

    Announce(Enemy(-50));

    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::WarState);
    // No frame runs between the announcement and this check, so the event itself must already have
    // turned the point by more than a degree.
    EXPECT_LT(Vector3::Angle(centre->forward(), towardNew), before - 1);
    engine->StepFrames(180);
    EXPECT_NEAR(Turn(), 50, 0.1f);
    // The new back-off follows the new turn, 2 * (50 - 30) = 40, with nothing left over from the
    // 80 of the first target.
    EXPECT_NEAR(BackOff(), 40, 0.2f);
}

// An enemy removed after sinking is no longer read: the camera returns to rest on its own.
TEST_F(CameraSmartWarTest, ATargetThatIsDestroyedEndsTheFraming) {
    CameraSmartWarController* rig = SpawnedRig();
    GameObject* enemy = Enemy(80);
    Announce(enemy);
    engine->StepFrames(60);
    engine::Destroy(enemy);

    // Nobody announces null here, so the controller has to notice the missing enemy by itself; two
    // frames cover the removal and the change of state.
    engine->StepFrames(2);
    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::LeaveWarState);
    engine->StepFrames(23);
    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::OnPlayer);
    ExpectAtRest();
}

TEST_F(CameraSmartWarTest, PausedTheTurnStandsStillButTheReturnGoesOn) {
    CameraSmartWarController* rig = SpawnedRig();
    Announce(Enemy(60));
    engine->StepFrames(30);
    engine::Time::SetTimeScale(0);
    // One frame runs with the scale at 0 before the direction is taken, so the comparison below
    // spans only paused frames.
    engine->StepFrames(1);
    const Vector3 forward = centre->forward();

    engine->StepFrames(30);
    EXPECT_EQ(centre->forward(), forward);

    Announce(nullptr);
    // The same 23 frames as in an unpaused run: the return advances by frames and not by scaled
    // time.
    engine->StepFrames(23);
    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::OnPlayer);
    ExpectAtRest();
}

TEST_F(CameraSmartWarTest, TheRigFollowsTheCameraPointAndStaysLevel) {
    SpawnedRig();
    ship->transform().SetPosition({50, 0, 20});
    centre->SetLocalPosition({0, 8, -15});
    centre->SetLocalRotation(Quaternion::Euler(25, 30, 0));  // pitched down
    // Instantiate adds "(Clone)" to the prefab's name.
    const GameObject* rig = GameObject::Find("Rig(Clone)");

    engine->StepSeconds(0.1);
    const float early = Vector3::Distance(rig->transform().position(), centre->position());
    // The rig must lag at first: still over a unit away after 0.1 s, and within 0.01 after three
    // more seconds.
    EXPECT_GT(early, 1.0f);
    engine->StepSeconds(3);

    EXPECT_NEAR(Vector3::Distance(rig->transform().position(), centre->position()), 0.0f, 0.01f);
    const Vector3 forward = rig->transform().forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_NEAR(rig->transform().up().y, 1.0f, 1e-4f);
    // The point's yaw of 30 carries over while its pitch of 25 is dropped. The signed angle also
    // tells a turn to starboard from one to port.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), forward, Vector3::Up()), 30.0f, 0.1f);
}

// Created before the spawn it waits for it; created after, it takes the points at once; removed,
// it leaves both events.
TEST_F(CameraSmartWarTest, FollowsTheSpawnProtocol) {
    auto& spawned = StatusShipController::S().OnShipSpawned;
    auto& announced = DetectorTarget::S().OnEnemyNearEnough;
    CameraSmartWarController* early = Rig();
    EXPECT_FALSE(early->PCentr);
    // Without the camera points there is nothing to turn, so the early rig does not listen for
    // enemies yet.
    EXPECT_EQ(announced.Count(), 0u);

    // The flag goes up before the event, and stays up for the late rig, which is created after the
    // event has passed.
    StatusShipController::S().IsSpawned = true;
    spawned.Raise(true);
    EXPECT_EQ(early->PCentr, &centre->gameObject());
    EXPECT_EQ(early->PCentrStart, &rest->gameObject());
    EXPECT_EQ(announced.Count(), 1u);

    CameraSmartWarController* late = Rig();
    EXPECT_EQ(late->PCentr, &centre->gameObject());
    EXPECT_EQ(announced.Count(), 2u);
    // The late rig listens for spawns too, although it already has its points, and the early one
    // stays subscribed after its first spawn.
    EXPECT_EQ(spawned.Count(), 2u);

    engine::Destroy(&early->gameObject());
    engine::Destroy(&late->gameObject());
    engine->StepFrames(1);
    // A handler left behind in either event would be called on a destroyed controller at the next
    // Raise.
    EXPECT_EQ(announced.Count(), 0u);
    EXPECT_EQ(spawned.Count(), 0u);
}

TEST_F(CameraSmartWarTest, CamBackCentreLeavesOnlyTheFraming) {
    CameraSmartWarController* rig = SpawnedRig();
    // While the camera is at rest the call changes nothing; during framing it starts the same
    // return as a lost target.
    rig->CamBackCentre();
    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::OnPlayer);
    Announce(Enemy(45));
    rig->CamBackCentre();
    EXPECT_EQ(rig->isBetween, CameraWarStateEnum::LeaveWarState);
}

}  // namespace
