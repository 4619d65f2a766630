/*
 * Checks the arithmetic of a ship parameter, start value plus step times level, and the level at
 * which upgrades end.
 */
#include <gtest/gtest.h>

#include "shell/UpgradableInfo.h"

namespace {

UpgradableInfo Health() {
    UpgradableInfo info;
    info.startValue = 100;
    info.valuePerLevel = 20;
    info.maxLevel = 5;
    info.priceUpgrade = 250;
    return info;
}

TEST(ShipDataParameterTest, ValueGrowsByTheStepPerLevelAndUpgradesStopAtTheMaximum) {
    struct Case {
        int level;
        float value;
        bool canUpgrade;
    };
    // Level 4 still allows an upgrade and level 5, the maximum, does not. Level 7 goes on growing:
    // 100 + 20 * 7 = 240.
    const Case cases[] = {{0, 100, true}, {3, 160, true}, {4, 180, true}, {5, 200, false}, {7, 240, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UpgradableInfo info = Health();
        info.Level(c.level);
        const IShowParameterInfo& shown = info;
        EXPECT_EQ(shown.Level(), c.level);  // above the maximum too: kept as written
        EXPECT_FLOAT_EQ(shown.GetValue(), c.value);
        // Asked through the base type as well, which must not fall back to the bare start value of
        // 100.
        EXPECT_FLOAT_EQ(static_cast<const ParameterInfo&>(info).GetValue(), c.value);
        EXPECT_EQ(shown.IsCanUpgrade(), c.canUpgrade);
        EXPECT_EQ(shown.PriceUpgrade(), 250);
        EXPECT_FLOAT_EQ(shown.ValuePerLevel(), 20);
        EXPECT_FLOAT_EQ(info.StartValue(), 100);
    }
}

TEST(ShipDataParameterTest, FixedParameterIsItsStartValue) {
    ParameterInfo reload;
    reload.startValue = 2.5f;
    EXPECT_FLOAT_EQ(reload.GetValue(), 2.5f);
}

}  // namespace
