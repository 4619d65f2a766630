#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ResultMenuScene.h"
#include "ads/Ad.h"
#include "foundation/KeystashHelper.h"
#include "platform/store/KeyValueStore.h"
#include "shell/MoneyBehaviour.h"
#include "support/AdDeviceScope.h"

namespace battle_test {
namespace {

using ResultBattleTest = ResultMenuScene;

int Saved(const char* key) { return KeystashHelper::GetInt(key, -1); }

// Every start of the battle scene counts, restarts included: 2 enemies for the first two
// battles, 5 for the third, 10 after.
TEST_F(ResultBattleTest, TheNumberOfEnemiesFollowsTheBattlesStarted) {
    const int expected[] = {2, 2, 5, 10, 10};
    OpenBattle();
    for (int i = 0; i < 5; ++i) {
        if (i > 0) ReopenBattle();
        EXPECT_EQ(ScoreResult::S().CountShipRemain, expected[i]) << "battle " << i + 1;
        EXPECT_EQ(Result().CountShipRemain, expected[i]);
        EXPECT_EQ(Result().textCountShipRemain->text, std::to_string(expected[i]));
        EXPECT_EQ(Saved(ScoreResult::COUNT_START), i + 1);
    }
}

TEST_F(ResultBattleTest, HitsAndSinkingsAreCountedAndSavedAsTheyHappen) {
    KeystashHelper::SetInt(ScoreResult::DAMAGE, 100);
    OpenBattle();
    EnemyShip::S().DamageTakenEventHandler.Raise(12.7f);
    EnemyShip::S().DamageTakenEventHandler.Raise(3.9f);
    SinkEnemy(20);
    EXPECT_EQ(Result().textCountDamage->text, "15");
    EXPECT_EQ(Saved(ScoreResult::DAMAGE), 115);
    EXPECT_EQ(Saved(ScoreResult::LAST_HITS), 1);
    EXPECT_EQ(Result().textCountDeath->text, "1");
    EXPECT_EQ(Result().textCountShipRemain->text, "1");
}

// The win follows 2 seconds of game time after the last sinking, so a pause holds it back.
TEST_F(ResultBattleTest, TheWinComes2GameSecondsAfterTheLastSinking) {
    OpenBattle();
    SinkEnemy(20);
    SinkEnemy(20);
    engine->StepSeconds(1.0);
    Menu().OnPauseButton_Click();
    engine->StepSeconds(5.0);
    Menu().OnPlayBackButton_Click();
    engine->StepSeconds(0.9);
    EXPECT_EQ(Menu().State(), NGameMenuState::Normal);
    EXPECT_EQ(Saved(ScoreResult::TOTAL_BATTLES_COUNT), -1);
    engine->StepSeconds(0.2);
    EXPECT_EQ(Menu().State(), NGameMenuState::Win);
}

// What a won and a lost battle pay and save. The loss arrives as the player's health sends it
// and runs at half time scale; the counts still step once a frame.
TEST_F(ResultBattleTest, AWinAndALossPayAndSaveTheirShare) {
    struct Case {
        std::string name;
        int sunk;
        bool win;
        int experience, level, coins, wins;
        NGameMenuState state;
        float timeScale;
    };
    const Case cases[] = {
        {"win", 2, true, 100 + 2 * 20, 2, 50, 1, NGameMenuState::Win, 1.0f},
        {"loss", 1, false, 25 + 20, 1, 10, -1, NGameMenuState::Loss, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        KeystashHelper::DeleteAll();
        MoneyBehaviour::MoneyAmount(7);
        OpenBattle();
        for (int i = 0; i < c.sunk; ++i) SinkEnemy(20);
        if (!c.win) SinkPlayer();
        engine->StepSeconds(2.5);

        EXPECT_EQ(Menu().State(), c.state);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
        EXPECT_EQ(Saved(ScoreResult::EXPERIENCE), c.experience);
        EXPECT_EQ(Saved(ScoreResult::LEVEL), c.level);
        EXPECT_EQ(Saved("MoneyAmount"), 7 + c.coins);
        EXPECT_EQ(Saved(ScoreResult::TOTAL_BATTLES_COUNT), 1);
        EXPECT_EQ(Saved(ScoreResult::WINS_COUNT), c.wins);
        EXPECT_EQ(Saved(ScoreResult::LAST_HITS), c.sunk);
        EXPECT_EQ(Result().textLastHits->text, std::to_string(c.sunk) + "/2");

        engine->StepFrames(c.experience + c.coins + 2, kFrame);
        EXPECT_EQ(Result().textAllExperience->text, std::to_string(c.experience));
        EXPECT_EQ(Result().textGold->text, std::to_string(c.coins));
        EXPECT_TRUE(Result().btnNext->interactable);
        EXPECT_TRUE(Result().continueText->gameObject().activeSelf());
        EXPECT_FALSE(Result().countDownText->gameObject().activeSelf());
    }
}

// The player sinking within the 2 seconds after the last enemy, or after the win: the first
// result decided is the battle's result; the other is neither counted nor paid.
TEST_F(ResultBattleTest, OnlyTheFirstResultOfABattleCounts) {
    struct Case {
        std::string name;
        double playerSinksAfter;
        NGameMenuState state;
        int experience, coins, wins;
    };
    const Case cases[] = {
        {"sinks during the delay", 1.0, NGameMenuState::Loss, 25 + 40, 10, -1},
        {"sinks after the win", 3.0, NGameMenuState::Win, 100 + 40, 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        KeystashHelper::DeleteAll();
        OpenBattle();
        SinkEnemy(20);
        SinkEnemy(20);
        engine->StepSeconds(c.playerSinksAfter);
        SinkPlayer();
        engine->StepSeconds(5.0);
        ScoreResult::StatWin();  // a debug command cannot pay twice either

        EXPECT_EQ(Menu().State(), c.state);
        EXPECT_EQ(Saved(ScoreResult::TOTAL_BATTLES_COUNT), 1);
        EXPECT_EQ(Saved(ScoreResult::WINS_COUNT), c.wins);
        EXPECT_EQ(Saved(ScoreResult::EXPERIENCE), c.experience);
        EXPECT_EQ(Saved("MoneyAmount"), c.coins);
    }
}

// What a kill while a result is paid would leave: read by a second connection as the coins are
// paid, the file holds none of the result yet; after that frame it holds all of it.
TEST_F(ResultBattleTest, AResultReachesTheFileInOneSave) {
    struct Case {
        std::string name;
        bool win;
        int experience, level, coins, wins;
    };
    const Case cases[] = {{"win", true, 100 + 40, 2, 50, 1}, {"loss", false, 25 + 20, 1, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartEngine();
        KeystashHelper::DeleteAll();
        OpenBattle();
        const auto file = [this] {
            auto store = std::make_unique<engine::KeyValueStore>();
            EXPECT_TRUE(store->Open(data.path().string()));
            return store;
        };
        std::optional<int> battlesInFileAsCoinsArePaid;
        MoneyBehaviour::S().OnNewMoneyAmount.Subscribe([&](int, bool) {
            battlesInFileAsCoinsArePaid = file()->GetInt(ScoreResult::TOTAL_BATTLES_COUNT);
        });
        SinkEnemy(20);
        if (c.win)
            SinkEnemy(20);
        else
            SinkPlayer();
        engine->StepSeconds(2.5);

        ASSERT_TRUE(battlesInFileAsCoinsArePaid.has_value());
        EXPECT_EQ(*battlesInFileAsCoinsArePaid, 0);
        const auto saved = file();
        EXPECT_EQ(saved->GetInt(ScoreResult::TOTAL_BATTLES_COUNT), 1);
        EXPECT_EQ(saved->GetInt(ScoreResult::WINS_COUNT), c.wins);
        EXPECT_EQ(saved->GetInt("MoneyAmount"), c.coins);
        EXPECT_EQ(saved->GetInt(ScoreResult::EXPERIENCE), c.experience);
        EXPECT_EQ(saved->GetInt(ScoreResult::LEVEL), c.level);
    }
}

TEST_F(ResultBattleTest, WithoutAReadyVideoTheDoubleCoinsButtonShowsTheNoConnectionAlert) {
    testing_support::AdDeviceScope noAds("none");
    OpenBattle();
    ScoreResult::StatWin();
    EXPECT_FALSE(Result().btnDoubleGold->interactable);
    EXPECT_FALSE(noConnectionWindow->activeSelf());
    Result().ShowAds();
    EXPECT_TRUE(noConnectionWindow->activeSelf());
    EXPECT_EQ(Saved("MoneyAmount"), 50);
}

// Each rewarded video watched pays the battle's coins once more.
TEST_F(ResultBattleTest, AWatchedVideoPaysTheBattlesCoinsAgain) {
    OpenBattle();
    ScoreResult::StatLose();
    engine->StepFrames(60, kFrame);
    Ad::RewardedVideo::Success().Raise(1);
    EXPECT_EQ(Saved("MoneyAmount"), 20);
    EXPECT_EQ(Result().textGold->text, "20");
    EXPECT_FALSE(Result().btnDoubleGold->interactable);
    Ad::RewardedVideo::Success().Raise(1);
    EXPECT_EQ(Saved("MoneyAmount"), 30);
}

}  // namespace
}  // namespace battle_test
