/*
 * Sails the player's ship on the physics world and measures the result: the speed it holds, how
 * level it floats, how far it turns and how it coasts to a stop. The fixture gets the ship into
 * Loca_1 and freezes the wind, and the tests then read the rigidbody of "Ship" while they step the
 * engine. The wind has to be frozen again after every scene load, so the speed-level test, which
 * loads the battle once per level, calls that helper itself. Limits come from the ship's own Speed
 * value, not from numbers written here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include "battle/SteeringWheel.h"
#include "battle/WindContorller.h"
#include "foundation/AppSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "shell/ShipAssets.h"
#include "shell/ShopAssets.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The battle scene of the game's build list on the real physics world, with the wind held
// dead astern of the ship, which starts out heading along +z.
class SailingSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    // The ship is chosen before the boot because the battle spawns the current ship, and the wind
    // helper then looks for a clone of exactly that name.
    void OpenBattle(const std::string& ship = "corvette") {
        AppSettings::SetCurrentShip(ship);
        engine::SceneManager::SetBuildList(scenes::BuildList());
        engine->Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
        ASSERT_NO_FATAL_FAILURE(HoldTheWindAstern(ship));
    }

    // Once the battle has spawned the ship.
    void HoldTheWindAstern(const std::string& ship) {
        // Three frames at most are spent waiting for the clone; if it has not come by then, the
        // assertion at the end of this helper reports it.
        for (int i = 0; i < 3 && !GameObject::Find("Ship/" + ship + "(Clone)"); ++i) engine->StepFrames(1);
        // The controller is switched off before the vector is written, so that it cannot put its
        // own wind back. With the ship heading along +z, (0, 0, -1) points astern, to the side the
        // wind comes from.
        engine::FindObjectOfType<WindContorller>()->SetEnabled(false);
        WindContorller::S().VectWind = {0, 0, -1};
        ASSERT_NE(GameObject::Find("Ship/" + ship + "(Clone)"), nullptr);
    }

    // Looked up afresh on each call, so no reference is kept across a scene load.
    static engine::Rigidbody& Body() { return *GameObject::Find("Ship")->GetComponent<engine::Rigidbody>(); }
    // Over the water: the hull's bobbing at the surface does not count.
    static float Speed() { return Vector3::ProjectOnPlane(Body().velocity(), Vector3::Up()).Magnitude(); }
    static Vector3 Heading() { return Body().transform().forward(); }

    // Steps `seconds` and returns the lowest and highest value of `sample` in the last second.
    template <class Sample>
    std::pair<float, float> RangeOverLastSecond(double seconds, Sample sample) {
        // The run-up is stepped without sampling, so getting up to speed does not widen the range;
        // 12 seconds means 11 unsampled, then 60 steps of 1/60 s. `seconds` must be at least 1,
        // and `sample` runs twice a step, so it must change nothing.
        engine->StepSeconds(seconds - 1);
        float low = sample(), high = low;
        for (int i = 0; i < 60; ++i) {
            engine->Step(1.0 / 60);
            low = std::min(low, sample());
            high = std::max(high, sample());
        }
        return {low, high};
    }
};

class SailingShipTest : public SailingSceneTest, public ::testing::WithParamInterface<ShipType> {};

TEST_P(SailingShipTest, UnderSailsTheShipHoldsItsSpeedLimitAfloat) {
    const auto core = ShipAssets::Get(GetParam());
    OpenBattle(core->ShipName);
    const float limit = 100 * core->Speed.GetValue();

    // The speed must stay in the band for the whole last second, not just reach it: a Speed value
    // of 0.2 would give a limit of 20 and a band of 19.5 to 20.5.
    const auto [slowest, fastest] = RangeOverLastSecond(12, Speed);
    EXPECT_GT(slowest, limit - 0.5f);
    EXPECT_LT(fastest, limit + 0.5f);
    // The water's surface is taken as y = 0, and the hull may ride half a unit above or below it.
    const auto [lowest, highest] = RangeOverLastSecond(2, [] { return Body().transform().position().y; });
    EXPECT_GT(lowest, -0.5f);
    EXPECT_LT(highest, 0.5f);
    EXPECT_NEAR(Vector3::Angle(Heading(), Vector3::Forward()), 0, 1) << "it keeps its course";
}

INSTANTIATE_TEST_SUITE_P(Ships, SailingShipTest,
                         ::testing::Values(ShipType::Corvette, ShipType::Shooner, ShipType::Drakar, ShipType::Frigate),
                         [](const auto& info) { return ShipAssets::Get(info.param)->ShipName; });

class SailingSpeedLevelsTest : public SailingSceneTest,
                               public ::testing::WithParamInterface<std::tuple<ShipType, bool>> {};

// Every Speed level raises the top speed under full sail with the wind dead astern, whether the
// booster item doubles the ship's start values or, not owned, leaves them as they are.
TEST_P(SailingSpeedLevelsTest, EachSpeedLevelSailsFasterThanTheOneBelow) {
    const auto [type, doubled] = GetParam();
    const auto core = ShipAssets::Get(type);
    // Read before the game is installed and booted, since start-up may double the start value in
    // place.
    const float authored = core->Speed.startValue;
    // Only the undoubled case sets the item; the doubled one relies on it counting as bought from
    // the outset.
    if (!doubled) ShopAssets::BoosterItem()->SetIsBought(false);
    AppSettings::SetCurrentShip(core->ShipName);
    scenes::InstallGame();
    engine->Boot(0);
    for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene().name != "menu"; ++i)
        engine->Step(1.0 / 60);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "menu");
    // Proves that the booster did or did not act before any level is measured; otherwise both
    // halves of the table could sail with the same values.
    ASSERT_FLOAT_EQ(core->Speed.startValue, doubled ? 2 * authored : authored);

    float slower = 0;
    for (int level = 0; level <= core->Speed.maxLevel; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // The level is stored before the scene loads, so that the new battle starts with it.
        engine::PlayerPrefs::SetInt(core->ShipName + "_Speed", level);
        engine::SceneManager::LoadScene("Loca_1");
        engine->StepFrames(1);
        ASSERT_NO_FATAL_FAILURE(HoldTheWindAstern(core->ShipName));
        const float top = RangeOverLastSecond(20, Speed).second;
        // Level 0 is compared with 0, so it only has to move; each later level must beat the one
        // below by more than 0.5.
        EXPECT_GT(top, slower + 0.5f);
        slower = top;
    }
}

INSTANTIATE_TEST_SUITE_P(Ships, SailingSpeedLevelsTest,
                         ::testing::Combine(::testing::Values(ShipType::Corvette, ShipType::Shooner,
                                                              ShipType::Drakar, ShipType::Frigate),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return ShipAssets::Get(std::get<0>(info.param))->ShipName +
                                    (std::get<1>(info.param) ? "_doubled" : "_as_authored");
                         });

// The wheel's angle and the ship's turn have opposite signs: a finger to the left gives +90 and a
// turn to port, counted as -1.
struct TurnCase {
    const char* name;
    float fingerOffset;  // screen pixels right of the wheel's centre
    float steerAngle;    // the wheel ends hard over
    float turnSign;      // -1 to port, +1 to starboard
};
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class SailingTurnTest : public SailingSceneTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(SailingTurnTest, TheWheelHeldHardOverTurnsTheShipThatWay) {
    const TurnCase& c = GetParam();
    OpenBattle();
    engine->StepSeconds(4);
    const Vector3 before = Heading();

    // The press takes hold of the wheel first; the finger then stays at its offset for the whole
    // three seconds.
    ASSERT_TRUE(engine::UI::PointerDown("Canvas/Wheel"));
    const auto* wheel = GameObject::Find("Canvas/Wheel")->GetComponent<engine::RectTransform>();
    engine::Input::SetFingers({{0, wheel->ScreenPosition() + engine::Vector2{c.fingerOffset, 0}}});
    engine->StepSeconds(3);

    EXPECT_FLOAT_EQ(SteeringWheel::S().steerAngle, c.steerAngle);
    // Multiplying by the sign makes a turn the right way positive: 30 degrees to port is -30 * -1
    // = 30, inside 15 to 60, while a turn the wrong way fails the lower bound.
    const float turned = Vector3::SignedAngle(before, Heading(), Vector3::Up());
    EXPECT_GT(turned * c.turnSign, 15) << turned;
    EXPECT_LT(turned * c.turnSign, 60) << turned;
    EXPECT_GT(Body().transform().up().y, 0.99f) << "the hull stays upright";
}

INSTANTIATE_TEST_SUITE_P(Helm, SailingTurnTest,
                         ::testing::Values(TurnCase{"finger_left_turns_to_port", -150, 90, -1},
                                           TurnCase{"finger_right_turns_to_starboard", 150, -90, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SailingSceneTest, WithTheSailsFurledTheShipCoastsToAStop) {
    OpenBattle();
    engine->StepSeconds(8);
    ASSERT_GT(Speed(), 100 * ShipAssets::Get(ShipType::Corvette)->Speed.GetValue() - 1) << "at its top speed";

    ASSERT_TRUE(engine::UI::Click("Canvas/Anchor"));
    engine->StepFrames(1);
    // Find passes over hidden objects, so this pair shows that the sail button has taken the
    // anchor's place.
    EXPECT_EQ(GameObject::Find("Canvas/Anchor"), nullptr);
    EXPECT_NE(GameObject::Find("Canvas/Sail"), nullptr);
    float slowest = Speed();
    for (int second = 0; second < 20; ++second) {
        engine->StepSeconds(1);
        // Strictly less each time, so the ship must still be losing speed in the twentieth second,
        // though by then it is nearly at rest.
        EXPECT_LT(Speed(), slowest) << "slowing every second";
        EXPECT_GE(Vector3::Dot(Body().velocity(), Heading()), 0) << "never backwards";
        slowest = Speed();
    }
    EXPECT_LT(Speed(), 0.05f);
}

}  // namespace
