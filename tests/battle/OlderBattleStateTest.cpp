/*
 * Checks the rules of the older battle around its shared state: starting values, enemy placement,
 * hits, money, the sea bonus, the map and the test commands. The fixture starts a run with the
 * menu, the result and the player's ship, and Battle() adds the MainScript, which sets the shared
 * battle values afresh. Ship stats and boosters therefore have to be set before Battle() is
 * called. Outcomes are read back from the S() singletons, the menu and the list of sounds played,
 * and tests that go through several battles call StartRun for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OlderBattleFixture.h"
#include "battle/BonusTrigger.h"
#include "battle/BusterBihaviour.h"
#include "battle/MapController.h"
#include "battle/PanelHealthController.h"
#include "foundation/TestCommands.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/MoneyBehaviour.h"

namespace {

using OlderBattleStateTest = OlderBattleTest;

// Counts exact matches, so a sound played twice shows as 2, which a look at the last name alone
// would miss.
int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

TEST_F(OlderBattleStateTest, TheBattleStartsFromTheShipAndTheBoosters) {
    // Ship and booster add up: 100 + 50 health and 10 + 5 shield. The boosters are spent in doing
    // so and drop to 0, and the 70 left in the battle money is cleared.
    ShipIndicators::S().statShipIndicators.shild = 10;
    BusterBihaviour::S().statBustHealth = 50;
    BusterBihaviour::S().statBustShild = 5;
    MainScript::S().Money = 70;
    MainScript* battle = Battle();
    EXPECT_EQ(MainScript::S().instance, battle);
    EXPECT_FLOAT_EQ(MainScript::S().maxHealth, 150);
    EXPECT_FLOAT_EQ(MainScript::S().health, 150);
    EXPECT_EQ(MainScript::S().maxShild, 15);
    EXPECT_FLOAT_EQ(MainScript::S().shild, 15);
    EXPECT_EQ(MainScript::S().Money, 0);
    EXPECT_EQ(MainScript::S().CoresCount, 30000);
    EXPECT_EQ(BusterBihaviour::S().statBustHealth, 0);
    EXPECT_EQ(BusterBihaviour::S().statBustShild, 0);
}

// 0.1 s in, as many enemies as the result asks for, named in order; the scene's own enemy goes.
TEST_F(OlderBattleStateTest, TheEnemiesArePlacedAfterATenthOfASecond) {
    auto* template_ = engine::GameObject::Create("MainEnemy");
    std::vector<std::pair<float, float>> bars;
    // Subscribed before the battle exists so that its first report is not missed. Just one is
    // expected, full health and no shield as {1, 0}; a NaN from a shield of 0 out of 0 would fail
    // the comparison.
    PanelHealthController::S().OnNewValue.Subscribe([&bars](float h, float s) { bars.emplace_back(h, s); });
    MainScript* battle = Battle();
    battle->MainEnemy = template_;
    for (const engine::Prefab& enemy : scenes::OlderEnemyShipTemplates())
        battle->One_Ship.push_back({{}, enemy, 0});
    engine->StepFrames(2);
    EXPECT_TRUE(EnemyShip::S().listTEnemyShips.empty());
    engine->StepSeconds(0.1);
    ASSERT_EQ(EnemyShip::S().listTEnemyShips.size(), 2u);  // the first battle has two
    for (const char* name : {"Ship0", "Ship1"}) {
        const engine::GameObject* ship = engine::GameObject::Find(name);
        ASSERT_TRUE(ship) << name;
        EXPECT_GE(ship->transform().position().z, 200);
    }
    EXPECT_FALSE(engine::GameObject::Find("MainEnemy"));
    EXPECT_EQ(bars, (std::vector<std::pair<float, float>>{{1, 0}}));
}

// The shield takes whole hits, the hit that empties it costs the hull too; the loss comes once.
TEST_F(OlderBattleStateTest, HitsGoToTheShieldThenTheHullAndLoseOnce) {
    struct Hit {
        float damage, shield, health;
    };
    struct Case {
        const char* name;
        int shield;
        std::vector<Hit> hits;
    };
    // Nothing is split between shield and hull: 25 against a shield of 10 leaves it at -15 and
    // still takes the full 25 from the hull. Once health is at -5 the battle is lost, and the hit
    // of 30 changes nothing.
    const Case cases[] = {
        {"shield 10", 10, {{25, -15, 75}, {25, -15, 50}}},
        {"no shield", 0, {{25, 0, 75}, {80, 0, -5}, {30, 0, -5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        ShipIndicators::S().statShipIndicators.shild = c.shield;
        MainScript* battle = Battle();
        Boat();
        for (const Hit& hit : c.hits) {
            battle->Crash(hit.damage);
            EXPECT_FLOAT_EQ(MainScript::S().shild, hit.shield);
            EXPECT_FLOAT_EQ(MainScript::S().health, hit.health);
        }
        // The third hit of the second case lands after the loss, so a count of 1 proves that the
        // loss is not played again.
        const bool lost = MainScript::S().health <= 0;
        EXPECT_EQ(menu->State(), lost ? NGameMenuState::Loss : NGameMenuState::Normal);
        EXPECT_EQ(Count(testing_support::OneShotNames(), "game loose"), lost ? 1 : 0);
        EXPECT_EQ(boat->isDrown, lost);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), lost ? 0.5f : 1);
        EXPECT_EQ(score->IsResultDecided(), lost);
    }
}

TEST_F(OlderBattleStateTest, RobMoneyPaysWhatThereIsAndSaysWhetherItWasEnough) {
    struct Case {
        int money, price, left;
        bool paid;
    };
    // With too little money the call still takes all there is: 60 against a price of 100 leaves 0
    // and returns false. An exact match counts as enough. The remainder is stored under "money" in
    // each case, paid or not.
    for (const Case& c : {Case{60, 100, 0, false}, Case{160, 100, 60, true}, Case{100, 100, 0, true}}) {
        MainScript::S().Money = c.money;
        EXPECT_EQ(MainScript::RobMoney(c.price), c.paid) << c.money;
        EXPECT_EQ(MainScript::S().Money, c.left);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("money"), c.left);
    }
}

// Coins of 20 fly 0.4 s apart, then one with the rest.
TEST_F(OlderBattleStateTest, TheCoinRewardPaysTwentiesAndTheRest) {
    struct Case {
        int count;
        std::vector<int> money;  // after each coin
    };
    for (const Case& c : {Case{45, {20, 40, 45}}, Case{40, {20, 40, 40}}, Case{7, {7}}}) {
        StartRun();
        MainScript* battle = Battle();
        battle->AddMoneyAnimation(c.count, {});
        // The first coin pays within the call itself, so this reading comes before any step. For
        // 40 the rest is 0, and the third reading stays at 40.
        std::vector<int> seen{MainScript::S().Money};
        for (std::size_t i = 1; i < c.money.size(); ++i) {
            // Readings at 0.45 s and 0.9 s fall just after the coins at 0.4 s and 0.8 s, one coin
            // to a reading.
            engine->StepSeconds(0.45);
            seen.push_back(MainScript::S().Money);
        }
        // A further second would bring out a coin too many.
        engine->StepSeconds(1);
        EXPECT_EQ(seen, c.money) << c.count;
        EXPECT_EQ(MainScript::S().Money, c.count);
    }
}

// A bonus of size 2 splashes into the sea and pays 100 to 199 coins into the wallet and as much
// into the battle money.
TEST_F(OlderBattleStateTest, ASeaBonusPaysTheWalletAndTheBattle) {
    Battle();
    auto* bonus = engine::GameObject::Create("Bonus");
    bonus->transform().SetPosition({0, 0, 50});
    bonus->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto* trigger = bonus->AddComponent<BonusTrigger>();
    trigger->TypeOfBonus = 2;
    // A single light in the list makes the name of the spawned copy predictable for the searches
    // below.
    trigger->BonusLight = {{"BonusLight", nullptr}};
    engine->StepFrames(1);
    EXPECT_EQ(testing_support::OneShotNames().back(), "water splash");
    ASSERT_TRUE(engine::GameObject::Find("BonusLight(Clone)"));

    auto* body = player->AddComponent<engine::Rigidbody>();
    // Without gravity the ship stays where it is put, on the bonus, while the frames that notice
    // the contact run.
    body->SetUseGravity(false);
    player->transform().SetPosition({0, 0, 50});
    engine->StepFrames(3);
    EXPECT_EQ(testing_support::OneShotNames().back(), "bonus from the sea");
    EXPECT_GE(MoneyBehaviour::MoneyAmount(), 100);
    EXPECT_LT(MoneyBehaviour::MoneyAmount(), 200);
    EXPECT_FALSE(engine::GameObject::Find("Bonus"));
    EXPECT_FALSE(engine::GameObject::Find("BonusLight(Clone)"));
    // The wallet is paid at once, the battle money coin by coin. At the pace checked above, 199
    // takes ten coins and nine gaps of 0.4 s, 3.6 s in all, so 5 s covers the largest bonus.
    engine->StepSeconds(5);
    EXPECT_GE(MainScript::S().Money, 100);
    EXPECT_LT(MainScript::S().Money, 200);
}

// The map pauses while open; it loads a scene only when that is not the one showing.
TEST_F(OlderBattleStateTest, TheSeaMapPausesAndGoesOnlyElsewhere) {
    engine->StepFrames(1);
    auto* map = engine::GameObject::Create("Map")->AddComponent<MapController>();
    map->objMap = engine::GameObject::Create("MapPanel");
    // The first destination is the scene already showing, so OnGo1 must leave no load pending.
    map->strName1 = engine::SceneManager::GetActiveScene().name;
    map->OnOpen();
    EXPECT_EQ(menu->State(), NGameMenuState::Pause);
    EXPECT_TRUE(map->objMap->activeSelf());
    map->OnGo1();
    EXPECT_FALSE(engine::SceneManager::HasPendingLoad());
    map->OnClose();
    EXPECT_EQ(menu->State(), NGameMenuState::Normal);
    EXPECT_FALSE(map->objMap->activeSelf());
}

TEST_F(OlderBattleStateTest, TheTestCommandsSinkTheEnemiesOrThePlayer) {
    Battle();
    Boat();
    EnemyShip* first = Enemy(1, {300, 0, 300});
    EnemyShip* second = Enemy(2, {-300, 0, 300});
    auto* commands = engine::GameObject::Create("TestCommands")->AddComponent<TestCommands>();
    // No frame is stepped between a command and its checks: the sinking and the loss have to show
    // at once.
    commands->KillEnemes();
    EXPECT_TRUE(first->IsDrown());
    EXPECT_TRUE(second->IsDrown());
    commands->KillPlayer();
    EXPECT_LE(MainScript::S().health, 0);
    EXPECT_EQ(menu->State(), NGameMenuState::Loss);
}

}  // namespace
