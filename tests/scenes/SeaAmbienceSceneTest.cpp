/*
 * Boots one battle scene on its own and watches what surrounds the ship: the flock of gulls, the
 * water plane and the arch of marks shown while aiming. SetUp installs the build list, boots the
 * scene by its index and finds the player's hull; each test then steps the engine and reads
 * positions straight from the live objects. Nothing moves between steps, so values read together
 * belong to the same frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/GullBihaviour.h"
#include "battle/GullController.h"
#include "battle/SplineMove.h"
#include "battle/WaterSimpleScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UI.h"
#include "scenes/GameScenes.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr double kFrame = 1.0 / 60;
// The exact place where the arch's marks are expected once the finger is lifted; the last test
// compares without tolerance.
const Vector3 kParked{-9999, -9999, -9999};

// The battle scene of the game's build list, opened on its own; the ship sails off under its sails.
class SeaAmbienceSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        // BuildIndexOf below looks the scene's name up in this list, so it must be set before the
        // boot.
        engine::SceneManager::SetBuildList(scenes::BuildList());
        engine->Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
        engine->StepFrames(1);
        hull = GameObject::FindWithTag("Player");
        ASSERT_NE(hull, nullptr);
    }
    static int GullsAlive() { return static_cast<int>(engine::FindObjectsOfType<GullBihaviour>().size()); }
    static Vector3 ShipPosition() { return GameObject::Find("Ship")->transform().position(); }

    // Points at an object of the booted scene; SetUp finds it anew for each test and nothing here
    // deletes it.
    GameObject* hull = nullptr;
};

TEST_F(SeaAmbienceSceneTest, EightGullsCircleAheadOfTheCameraAndEachOneThatLeavesIsReplacedWithinASecond) {
    auto* flock = engine::FindObjectOfType<GullController>();
    ASSERT_NE(flock, nullptr);
    ASSERT_EQ(flock->tPlayer.Get(), hull);
    // One gull now, the others 0 or 1 second apart.
    for (int frame = 0; frame < 9 / kFrame && GullsAlive() < 8; ++frame) engine->Step(kFrame);
    ASSERT_EQ(GullsAlive(), 8);
    const Vector3 eye = engine::Camera::main()->transform().position();
    for (GullBihaviour* gull : engine::FindObjectsOfType<GullBihaviour>()) {
        const float height = gull->transform().position().y - hull->transform().position().y;
        EXPECT_GE(height, 30);
        EXPECT_LT(height, 70 + 10);  // drawn below 70, then flown for a few seconds
        EXPECT_LT((gull->transform().position() - eye).Magnitude(), 420 + 9 * 15);
    }

    // One gull is blown far away; it and any other that leaves is replaced at the pace of the
    // creation: a gull 0 or 1 second after a departure or the previous new gull.
    GullBihaviour* blown = engine::FindObjectsOfType<GullBihaviour>().front();
    blown->transform().SetPosition(eye + Vector3{0, 0, -5000});
    // The variable alive keeps the count of the previous frame, and the changes are measured
    // against it.
    int departures = 0, arrivals = 0, alive = GullsAlive();
    double deadline = -1;  // for the next gull while there are fewer than 8
    for (int frame = 0; frame < 20 / kFrame; ++frame) {
        engine->Step(kFrame);
        const double now = engine::Time::time();
        const int count = GullsAlive();
        ASSERT_LE(count, 8);
        // The controller's own counter has to agree with the gulls really in the world on every
        // frame, through departures and arrivals alike.
        ASSERT_EQ(count, flock->countGull);
        // Only the net change of a frame is seen: one gull leaving and another arriving in the
        // same step cancel out, which leaves the final balance correct.
        if (count < alive) departures += alive - count;
        if (count > alive) arrivals += count - alive;
        // The clock starts when the flock first falls short and restarts with each arrival while
        // it is still short; a further departure does not extend it. The one and a half frames
        // allow for times seen only at whole steps: a gull missed at 5.0 seconds is due by 6.025.
        if (count < 8 && (deadline < 0 || count > alive)) deadline = now + 1 + 1.5 * kFrame;
        if (count == 8) deadline = -1;
        if (deadline >= 0) {
            ASSERT_LE(now, deadline) << count << " gulls alive";
        }
        alive = count;
    }
    EXPECT_GE(departures, 1);
    // The flock began at eight, so arrivals equal departures less the gulls still missing: with
    // three gone and seven alive at the end, two must have come.
    EXPECT_EQ(arrivals, departures - (8 - alive));
}

TEST_F(SeaAmbienceSceneTest, TheWaterStaysUnderTheSailingShipAtItsOwnHeightAndItsTextureDrifts) {
    GameObject* sea = GameObject::Find("Sea");
    ASSERT_NE(sea, nullptr);
    // A reference to the live offset, so the later reads of drift see its current value, while
    // drift0 is a copy from before the sailing.
    const auto& drift = sea->GetComponent<engine::MeshRenderer>()->material.mainTextureOffset;
    const float drift0 = drift.x;
    const float steps0 = engine::Time::fixedTime();
    engine->StepSeconds(10, kFrame);

    const Vector3 ship = ShipPosition();
    EXPECT_GT(ship.z, 100) << "the ship sailed off";
    EXPECT_FLOAT_EQ(sea->transform().position().x, ship.x);
    EXPECT_FLOAT_EQ(sea->transform().position().z, ship.z);
    EXPECT_EQ(sea->transform().position().y, 0);
    // The texture moves once per fixed step, not per frame, so the elapsed fixed time is turned
    // into a count of steps: ten seconds at a fixed step of 0.02 would give 500.
    const float steps = (engine::Time::fixedTime() - steps0) / engine::Time::fixedDeltaTime();
    const engine::Vector2 perStep = sea->GetComponent<WaterSimpleScript>()->offestValue;
    // The tolerance is half a step's movement, so one step too many or too few fails.
    EXPECT_NEAR(drift.x - drift0, perStep.x * steps, perStep.x * 0.5f);
    EXPECT_NEAR(drift.y / drift.x, perStep.y / perStep.x, 1e-3f);
}

TEST_F(SeaAmbienceSceneTest, HoldingTheFireButtonShowsTheArchOfTheBroadsidesReachAndLiftingTheFingerParksIt) {
    auto* arc = GameObject::Find("Ship/ShotArc")->GetComponent<SplineMove>();
    ASSERT_NE(arc, nullptr);
    // The marks are created only when the button is first held, so the list starts empty.
    EXPECT_TRUE(arc->spheres.empty());
    ASSERT_TRUE(engine::UI::PointerDown("Canvas/Fire"));
    engine->StepFrames(2);
    ASSERT_EQ(arc->spheres.size(), 20u);

    // The sailing ship carries the arch along: from the ship to the water at the firing range.
    const Vector3 from = arc->transform().position();
    const Vector3 to = arc->target->transform().position();
    EXPECT_NEAR(Vector3::Distance(from, to), 387, 1);
    EXPECT_NEAR(to.y, from.y, 0.01f);
    EXPECT_EQ(arc->spheres[0]->transform().position(), from);
    const Vector3 middle = arc->spheres[10]->transform().position();
    // The arch rises to a quarter of its span at the middle mark: about 96.75 for a span of 387.
    EXPECT_NEAR(middle.y - from.y, Vector3::Distance(from, to) / 4, 0.5f);
    // With its rise taken away, the middle mark must lie halfway along the straight line between
    // the two ends, so the arch does not lean to either side.
    EXPECT_NEAR(Vector3::Distance(middle - Vector3::Up() * (middle.y - from.y), (from + to) / 2), 0, 0.5f);

    ASSERT_TRUE(engine::UI::PointerUp("Canvas/Fire"));
    engine->StepFrames(2);
    for (const auto& mark : arc->spheres) EXPECT_EQ(mark->transform().position(), kParked);
}

}  // namespace
