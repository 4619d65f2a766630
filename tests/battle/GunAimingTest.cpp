/*
 * Checks which broadside the ship's guns take for a target, that they turn toward it, and what
 * damage they carry. A test spawns the ship and a target, announces the target through the
 * DetectorTarget event, moves it and steps frames, then reads the chosen side and guns from the
 * ship's GunAiming. Creating the target is not enough: until it is announced the side stays Center
 * and no guns are current.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GunShipFixture.h"
#include "battle/DetectorTarget.h"
#include "battle/GunAiming.h"
#include "battle/GunShoot.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class GunAimingTest : public gun_test::GunShipTest {
protected:
    void SpawnWithTarget() {
        SpawnPlayerShip();
        target = GameObject::Create("Enemy");
    }

    // Raising the event with a null reference is how a test reports that the target is gone.
    static void Announce(engine::Ref<GameObject> enemy) {
        DetectorTarget::S().OnEnemyNearEnough.Raise(enemy);
    }

    // Whatever is not Left gives the right guns, Center included, so ask only once a side has been
    // chosen.
    const std::vector<engine::Ref<GameObject>>& GunsOf(DirectionAttack side) const {
        return side == DirectionAttack::Left ? aiming->leftGuns : aiming->rightGuns;
    }

    GameObject* target = nullptr;
};

// The ship sits at the origin facing +z, so its right is +x. A target dead ahead or astern leaves
// the side as it was.
TEST_F(GunAimingTest, TheSideFacingTheTargetTurnsItsGunsTowardItEveryFrame) {
    struct Step {
        const char* name;
        Vector3 target;
        DirectionAttack side;
    };
    // The steps run in order on one ship. "dead ahead" expects Right only because the starboard
    // step comes before it, and "astern" expects Left because of the port step, so reordering them
    // changes the expected sides.
    const Step steps[] = {
        {"to port", {-100, 0, 40}, DirectionAttack::Left},
        {"to starboard, higher up", {80, 30, -60}, DirectionAttack::Right},
        {"dead ahead", {0, 0, 200}, DirectionAttack::Right},
        {"back to port", {-50, 0, 0}, DirectionAttack::Left},
        {"astern", {0, 0, -90}, DirectionAttack::Left},
    };
    SpawnWithTarget();
    EXPECT_EQ(aiming->gunDirect, DirectionAttack::Center);
    EXPECT_TRUE(aiming->GetCurrentGuns().empty());
    // Announced once; later steps only move the target, so the aiming has to read its position
    // anew in each frame.
    Announce(target);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        target->transform().SetPosition(s.target);
        engine->StepFrames(1);
        ASSERT_EQ(aiming->gunDirect, s.side);
        EXPECT_TRUE(aiming->isAiming);
        const auto current = aiming->GetCurrentGuns();
        const auto& expected =
            s.side == DirectionAttack::Left ? aiming->leftGunsShoot : aiming->rightGunsShoot;
        ASSERT_EQ(current.size(), 2u);
        EXPECT_TRUE(current == expected);
        if (s.target.x == 0) continue;  // nothing turned
        // The guns turn level, so the target's height is dropped: {80, 30, -60} gives {80, 0,
        // -60}, which has length 100, and the aim is {0.8, 0, -0.6}.
        const Vector3 aim = Vector3(s.target.x, 0, s.target.z).Normalized();
        for (const auto& gun : GunsOf(s.side)) EXPECT_EQ(gun->transform().forward(), aim);
    }
}

TEST_F(GunAimingTest, NoTargetOrATargetGoneLeavesNoSide) {
    const std::pair<const char*, std::function<void(GameObject*)>> ends[] = {
        {"announced gone", [](GameObject*) { Announce(nullptr); }},
        {"destroyed", [](GameObject* enemy) { engine::Destroy(enemy); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        StartRun();
        SpawnWithTarget();
        target->transform().SetPosition({60, 0, 0});
        Announce(target);
        engine->StepFrames(1);
        ASSERT_EQ(aiming->gunDirect, DirectionAttack::Right);
        end(target);
        engine->StepFrames(2);
        EXPECT_EQ(aiming->gunDirect, DirectionAttack::Center);
        EXPECT_FALSE(aiming->isAiming);
        EXPECT_TRUE(aiming->GetCurrentGuns().empty());
    }
}

TEST_F(GunAimingTest, EveryGunCarriesTheShipsDamageOfTheBattlesStart) {
    // The level is stored before the spawn, which is when the ship's values are taken. Level 2
    // gives 20 + 2 * 5 = 30 for each of the four guns, and the factor 1.5 then makes it 45.
    engine::PlayerPrefs::SetInt("testship_Damage", 2);
    SpawnPlayerShip();
    auto damages = [this] {
        std::vector<float> out;
        for (const auto* side : {&aiming->leftGunsShoot, &aiming->rightGunsShoot})
            for (const auto& gun : *side) out.push_back(gun->damage);
        return out;
    };
    EXPECT_EQ(damages(), (std::vector<float>{30, 30, 30, 30}));
    aiming->SetDamageMultiPlier(1.5f);
    EXPECT_EQ(damages(), (std::vector<float>{45, 45, 45, 45}));
}

}  // namespace
