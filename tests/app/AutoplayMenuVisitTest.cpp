#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/AutoplayDriver.h"
#include "foundation/AppSettings.h"
#include "platform/store/PlayerPrefs.h"
#include "scenes/GameScenes.h"
#include "support/AdDeviceScope.h"
#include "support/AppTest.h"

namespace {

// A store as a player left it: saved numbers and, when set, the ship last chosen in the hangar.
struct Store {
    std::vector<std::pair<std::string, int>> ints;
    std::string currentShip;
};

// The driver from the start of the app on a seeded store, looking at every frame. Without ads
// the prize wheel offers no spin, so the visit is the daily bonus and the hangar.
class AutoplayMenuVisitTest : public testing_support::AppTest {
protected:
    void StartOn(const Store& store) {
        StartEngine();
        for (const auto& [key, value] : store.ints) engine::PlayerPrefs::SetInt(key, value);
        if (!store.currentShip.empty()) engine::PlayerPrefs::SetString("CurrentShip", store.currentShip);
        scenes::InstallGame();
        engine->Boot(0);
    }
    // Steps frames with the driver until it has left the menu for the battle.
    bool PlayUntilTheBattleLoads(AutoplayDriver& driver, int frames) {
        return StepUntil(
            [&] {
                driver.AfterFrame();
                return InScene("loading") || InScene("Loca_1");
            },
            frames);
    }

    testing_support::AdDeviceScope noAds{"none"};
};

struct Visit {
    const char* name;
    Store store;
    const char* logged;  // the purchase or turn that makes Play answer
    const char* sails;   // the ship chosen for the battle
};
void PrintTo(const Visit& visit, std::ostream* os) { *os << visit.name; }
class AutoplayMenuVisitCaseTest : public AutoplayMenuVisitTest, public testing::WithParamInterface<Visit> {};

// Buying a ship shows it, which flies the camera there and opens its Buy button on arrival; a
// ship shown that is not bought leaves Play unpressable. Either way the visit ends at Play.
TEST_P(AutoplayMenuVisitCaseTest, EndsWithABoughtShipShownAndPlayPressed) {
    StartOn(GetParam().store);
    AutoplayDriver driver(1, true);
    ASSERT_TRUE(PlayUntilTheBattleLoads(driver, 60 * 60)) << "the driver never pressed Play";
    EXPECT_TRUE(log->Contains(GetParam().logged));
    EXPECT_EQ(AppSettings::CurrentShip(), GetParam().sails);
    for (const auto& line : log->lines())
        EXPECT_FALSE(line.text.starts_with("Autoplay: gave up")) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Stores, AutoplayMenuVisitCaseTest,
    testing::Values(
        // The shooner's class is open (level 3, damage 500, 5 ships sunk) and the coins reach it.
        Visit{"BuysTheShipTheRecordOpens",
              {{{"MoneyAmount", 2000}, {"level", 8}, {"damage", 6000}, {"lastHits", 29}}, ""},
              "Autoplay: bought shooner for 1500",
              "shooner"},
        // A fresh record keeps the shown shooner's class locked, however rich the wallet.
        Visit{"TurnsFromAShipOfALockedClass",
              {{{"MoneyAmount", 2000}}, "shooner"},
              "Autoplay: turned the hangar to corvette",
              "corvette"},
        // The drakar's class is open but the coins do not reach it: the best ship bought sails.
        Visit{"TurnsFromAShipTooDearToTheBestOneBought",
              {{{"MoneyAmount", 100},
                {"level", 18},
                {"damage", 63600},
                {"lastHits", 299},
                {"ShipBought_shooner", 1}},
               "drakar"},
              "Autoplay: turned the hangar to shooner",
              "shooner"}),
    [](const auto& info) { return std::string(info.param.name); });

// The driver's finger presses only what it reaches: the first launch's offer lies over Play, so it
// is closed with its cross once the input block is gone, and the daily panel over Play is
// collected, even with the shop off.
TEST_F(AutoplayMenuVisitTest, ClearsWhatLiesOverPlayBeforeItPressesIt) {
    StartOn({});
    AutoplayDriver driver(1, false);
    ASSERT_TRUE(PlayUntilTheBattleLoads(driver, 60 * 30));
    EXPECT_TRUE(log->Contains("Offers: window StarterPackOffer closed"));
    EXPECT_TRUE(log->Contains("Autoplay: collected the daily bonus, 100 coins"));
}

// With the shop off nothing turns the hangar from the shooner that is not bought: Play never
// answers, and the driver says so a few seconds after the screen has cleared (the offers' input
// block waited out, the offer closed, the daily bonus collected) instead of waiting in silence.
TEST_F(AutoplayMenuVisitTest, GivesUpOnAPlayThatNeverAnswersAndSaysSo) {
    StartOn({{}, "shooner"});
    AutoplayDriver driver(1, false);
    const std::string gaveUp = "Autoplay: gave up waiting for Play; the menu visit starts again";
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/Play"); }));
    EXPECT_TRUE(StepUntil(
        [&] {
            driver.AfterFrame();
            return log->Contains(gaveUp);
        },
        60 * 15));
    EXPECT_TRUE(InScene("menu"));
}

}  // namespace
