/*
 * Hits the player's ship with set amounts of damage and checks how shield and health fall, what is
 * reported, and that the battle is lost only once. The fixture subscribes to the panel's value
 * event and to the death event before the ship is spawned, and records both, so a test can compare
 * the ship's own numbers with what listeners hear. The second test checks where the maxima come
 * from and how scaling uses them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GunShipFixture.h"
#include "battle/HealthPlayerController.h"
#include "battle/PanelHealthController.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "support/SoundEffects.h"

namespace {

struct Hit {
    float damage;
    float shield;  // after the hit
    float health;
};

struct HealthCase {
    const char* name;
    float maxShield;
    std::vector<Hit> hits;
    int hitsBeforeLoss;  // hits that count; the last one of them loses the battle
};

class HealthShieldTest : public gun_test::GunShipTest {
protected:
    void StartRun() override {
        GunShipTest::StartRun();
        // The records belong to the fixture and outlast a run, so they are emptied here or a later
        // case would count the hits and deaths of an earlier one.
        fractions.clear();
        deaths = 0;
        PanelHealthController::S().OnNewValue.Subscribe([this](float h, float s) {
            fractions.push_back({h, s});
        });
        HealthPlayerController::S().OnDeath.Subscribe([this] { ++deaths; });
        testing_support::AddSoundPlayer();
    }

    std::vector<std::pair<float, float>> fractions;
    int deaths = 0;
};

// The shield takes whole hits while it holds, the hit that empties it costs the hull too, and
// neither value is clamped; once health reaches 0 the battle is lost once and later hits do nothing.
TEST_F(HealthShieldTest, HitsGoToTheShieldFirstThenTheHullAndTheLossComesOnce) {
    // At shield 10 a hit of 30 takes the shield to -20 and also takes its full 30 from health, 100
    // to 70; nothing is split between them. From then on the shield stays at -20 and health alone
    // pays.
    const HealthCase cases[] = {
        {"shield 100",
         100,
         {{30, 70, 100},
          {30, 40, 100},
          {30, 10, 100},
          {30, -20, 70},
          {30, -20, 40},
          {40, -20, 0},
          {30, -20, 0}},
         6},
        {"no shield", 0, {{60, 0, 40}, {50, 0, -10}, {10, 0, -10}}, 2},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        SpawnPlayerShip(gun_test::ShipData(c.maxShield));
        ASSERT_FLOAT_EQ(health->currentHealth, 100);
        ASSERT_FLOAT_EQ(health->currentShield, c.maxShield);

        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            SCOPED_TRACE("hit " + std::to_string(i + 1));
            const Hit& hit = c.hits[i];
            health->TakeDamage(hit.damage);
            EXPECT_FLOAT_EQ(health->currentShield, hit.shield);
            EXPECT_FLOAT_EQ(health->currentHealth, hit.health);
            const bool counts = static_cast<int>(i) < c.hitsBeforeLoss;
            // Every hit that counts reports once. After the loss the number of reports stands
            // still, which shows that later hits return without raising the event.
            ASSERT_EQ(fractions.size(), counts ? i + 1 : static_cast<std::size_t>(c.hitsBeforeLoss));
            if (!counts) continue;
            EXPECT_FLOAT_EQ(fractions.back().first, hit.health / 100);
            // The fraction is passed on unclamped, so -20 of 100 arrives as -0.2. A ship without a
            // shield must report 0 and not the result of dividing by zero.
            EXPECT_FLOAT_EQ(fractions.back().second, c.maxShield > 0 ? hit.shield / c.maxShield : 0);
            const bool lost = static_cast<int>(i) + 1 == c.hitsBeforeLoss;
            EXPECT_EQ(deaths, lost ? 1 : 0);
        }
        EXPECT_EQ(deaths, 1);
        // At volume factor 1: the sound volume.
        EXPECT_EQ(testing_support::OneShots(),
                  (std::vector<testing_support::PlayedSound>{{"game loose", 0.5f}}));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
        EXPECT_TRUE(player->GetComponent<StatusShipController>()->IsDrown());  // the ship sinks
    }
}

TEST_F(HealthShieldTest, TheSpawnTakesTheMaximaFromTheUpgradedShipAndScalingRefills) {
    auto data = gun_test::ShipData(40);
    data->Health.valuePerLevel = 25;
    data->Health.maxLevel = 4;
    // Stored before the spawn reads it: level 2 makes the maximum health 100 + 2 * 25 = 150, while
    // the shield has no upgrade set and stays at 40.
    engine::PlayerPrefs::SetInt("testship_Health", 2);
    SpawnPlayerShip(data);
    EXPECT_FLOAT_EQ(health->maxHealth, 150);
    EXPECT_FLOAT_EQ(health->currentHealth, 150);
    EXPECT_FLOAT_EQ(health->maxShield, 40);
    EXPECT_FLOAT_EQ(health->currentShield, 40);

    health->TakeDamage(50);
    // Scaling works on the maxima and refills from them: 150 * 2 = 300 and 40 * 0.5 = 20. Scaling
    // the damaged health of 100 would have given 200.
    health->MultiplierMaxParameter(2, 0.5f);
    EXPECT_FLOAT_EQ(health->currentHealth, 300);
    EXPECT_FLOAT_EQ(health->currentShield, 20);
}

}  // namespace
