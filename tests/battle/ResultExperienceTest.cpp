#include <gtest/gtest.h>

#include "ResultMenuScene.h"
#include "battle/ExperienceLevels.h"
#include "foundation/KeystashHelper.h"

namespace battle_test {
namespace {

TEST(ResultExperienceLevelsTest, ALevelIsPassedAboveItsThresholdAndNeverBeyond18) {
    struct Case {
        int level, from, to, reached;
    };
    const Case cases[] = {
        {1, 90, 100, 1}, {1, 90, 101, 2},      {1, 0, 190, 3},        {1, 0, 500, 4},
        {1, 0, 501, 5},  {17, 6990, 7001, 18}, {18, 7000, 20000, 18}, {3, 300, 300, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExperienceLevels::Reached(c.level, c.from, c.to), c.reached) << c.from << " -> " << c.to;
}

TEST(ResultExperienceLevelsTest, AStoredLevelIsBroughtIntoTheTable) {
    const std::pair<int, int> cases[] = {{-4, 1}, {0, 1}, {1, 1}, {18, 18}, {19, 18}, {250, 18}};
    for (auto [stored, level] : cases) EXPECT_EQ(ExperienceLevels::Clamp(stored), level) << stored;
}

TEST(ResultExperienceLevelsTest, TheBarFillsFromTheLevelBelowAndStaysFullPastTheLast) {
    EXPECT_FLOAT_EQ(ExperienceLevels::Fill(1, 90), 0.9f);
    EXPECT_FLOAT_EQ(ExperienceLevels::Fill(2, 140), 0.5f);
    EXPECT_FLOAT_EQ(ExperienceLevels::Fill(18, 9000), 1.0f);
}

using ResultExperienceTest = ResultMenuScene;

// The count shows one point a frame and raises the level when it passes 100, at 101.
TEST_F(ResultExperienceTest, TheCountRaisesTheShownLevelAt101) {
    KeystashHelper::SetInt(ScoreResult::EXPERIENCE, 90);
    OpenBattle();
    ScoreResult::StatWin();  // +100
    ScoreResult& result = Result();
    while (result.textAllExperience->text != "100") engine->Step(kFrame);
    EXPECT_EQ(result.textLevelCurr->text, "1");
    engine->Step(kFrame);
    EXPECT_EQ(result.textAllExperience->text, "101");
    EXPECT_EQ(result.textLevelCurr->text, "2");
    EXPECT_EQ(result.textLevelNext->text, "3");
    engine->StepFrames(100, kFrame);
    EXPECT_EQ(result.textAllExperience->text, "190");
    EXPECT_EQ(result.textLevelCurr->text, "3");  // passed 180 as well
    EXPECT_FLOAT_EQ(result.ExperienceScaler->fillAmount, 1 - 110.0f / 120);
}

// The experience and the level it reaches are saved together when the result starts, so a
// result left at once (or the app closing) keeps them in step.
TEST_F(ResultExperienceTest, TheLevelReachedIsSavedWithTheExperienceAtOnce) {
    KeystashHelper::SetInt(ScoreResult::EXPERIENCE, 450);
    KeystashHelper::SetInt(ScoreResult::LEVEL, 4);
    OpenBattle();
    ScoreResult::StatWin();
    EXPECT_EQ(KeystashHelper::GetInt(ScoreResult::EXPERIENCE), 550);
    EXPECT_EQ(KeystashHelper::GetInt(ScoreResult::LEVEL), 5);
    EXPECT_EQ(Result().textLevelCurr->text, "4");  // the display still counts up

    engine::SceneManager::LoadScene("menu");
    engine->StepFrames(2, kFrame);
    StartEngine();  // the app closes and starts again
    EXPECT_EQ(ScoreResult::StatGetExp(), 550);
    EXPECT_EQ(ScoreResult::StatGetLevel(), 5);
}

TEST_F(ResultExperienceTest, AStoredLevelOutsideTheTableIsClampedBeforeUse) {
    KeystashHelper::SetInt(ScoreResult::LEVEL, 40);
    KeystashHelper::SetInt(ScoreResult::EXPERIENCE, 7100);
    OpenBattle();
    EXPECT_EQ(ScoreResult::StatGetLevel(), 18);
    ScoreResult::StatLose();
    engine->StepFrames(30, kFrame);
    EXPECT_EQ(Result().textLevelCurr->text, "18");
    EXPECT_FLOAT_EQ(Result().ExperienceScaler->fillAmount, 1.0f);
    EXPECT_EQ(KeystashHelper::GetInt(ScoreResult::LEVEL), 18);
}

// Sinkings of a battle left before its result are paid with the next result.
TEST_F(ResultExperienceTest, ExperienceOfALeftBattleIsPaidWithTheNextResult) {
    OpenBattle();
    SinkEnemy(20);
    ReopenBattle();
    ScoreResult::StatLose();
    EXPECT_EQ(KeystashHelper::GetInt(ScoreResult::EXPERIENCE), 45);
}

}  // namespace
}  // namespace battle_test
