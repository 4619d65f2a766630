/*
 * Checks the catalogue of ship assets: a type and a name lead to the same shared object, and edits
 * to that object hold until the engine starts again.
 */
#include <gtest/gtest.h>

#include "shell/ShipAssets.h"
#include "support/EngineFixture.h"

namespace {

class ShipDataAssetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

TEST_F(ShipDataAssetsTest, FourShipsByTypeAndNameWithTheDefaultShipOwned) {
    struct Case {
        ShipType type;
        const char* name;
    };
    const Case cases[] = {{ShipType::Corvette, "corvette"},
                          {ShipType::Shooner, "shooner"},
                          {ShipType::Drakar, "drakar"},
                          {ShipType::Frigate, "frigate"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ship = ShipAssets::Get(c.type);
        EXPECT_EQ(ship->ShipName, c.name);
        EXPECT_EQ(ShipAssets::Find(c.name), ship);
        // Speed stays where the sailing speed limit binds, even doubled and fully upgraded.
        EXPECT_LT(2 * ship->Speed.startValue + ship->Speed.valuePerLevel * ship->Speed.maxLevel, 0.4f);
        EXPECT_GT(ship->Speed.valuePerLevel, 0);
    }
    // A price of zero is what makes the corvette owned from the start. An unknown name gives null,
    // not a fallback ship.
    EXPECT_EQ(ShipAssets::Find("corvette")->PriceUnlock, 0);
    EXPECT_EQ(ShipAssets::Find("galleon"), nullptr);
}

TEST_F(ShipDataAssetsTest, ChangesLastForTheRunOnly) {
    auto corvette = ShipAssets::Get(ShipType::Corvette);
    const float start = corvette->Health.startValue;
    corvette->Health.startValue *= 2;  // as the booster doubles it in memory
    corvette->Health.Level(3);
    // A second Get hands out the same object, so its holders share the edits.
    EXPECT_EQ(ShipAssets::Get(ShipType::Corvette), corvette);

    // The new run must bring fresh values, or the doubled health and level 3 would carry over.
    StartEngine();
    EXPECT_FLOAT_EQ(ShipAssets::Get(ShipType::Corvette)->Health.startValue, start);
    EXPECT_EQ(ShipAssets::Get(ShipType::Corvette)->Health.Level(), 0);
}

}  // namespace
