/*
 * Checks two panels that show the player's stored record: the battle statistics, and the level
 * with its experience bar. Records go into PlayerPrefs before a panel is built, and the tests then
 * read its texts. Build wires a statistics panel by hand, with objects to dim, lock and hide, so
 * that Show and Hide can be compared through the fixture's pointers. The experience panel is read
 * from the hangar scene instead.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "HangarTest.h"
#include "battle/ScoreResult.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "shell/StaticsticController.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

struct RateCase {
    int wins, battles;
    std::string text;
};

TEST(StatisticsWinRate, IsTheWholePercentOfBattlesWon) {
    // The percent is cut, not rounded: 2 of 3 gives 66. 29 of 100 must stay 29, although 0.29 *
    // 100 in floating point falls just below it. No battles gives 0 without dividing, and INT_MAX
    // of 1, whose percent does not fit an int, stops at 2147483647.
    const RateCase cases[] = {
        {0, 0, "0"},  {0, 5, "0"},   {1, 3, "33"},    {2, 3, "66"}, {3, 3, "100"},
        {7, 9, "77"}, {1, 200, "0"}, {29, 100, "29"}, {5, 0, "0"},  {INT_MAX, 1, "2147483647"}};
    for (const RateCase& c : cases)
        EXPECT_EQ(StaticsticController::WinRateText(c.wins, c.battles), c.text)
            << c.wins << " of " << c.battles;
}

class StatisticsPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::Application::Facts().developmentBuild = true;
    }

    // Hangs the text under root, which must exist by then; the fresh install test finds the texts
    // there by name.
    engine::Text* Text(const std::string& name) {
        return GameObject::Create(name, &root->transform())->AddComponent<engine::Text>();
    }

    // The panel, a dimmed strip with a hidden child, a locked button and two objects to hide,
    // one of them hidden already.
    StaticsticController& Build() {
        root = GameObject::Create("Statistics");
        auto* stats = root->AddComponent<StaticsticController>();
        stats->textTotalBattles = Text("Battles");
        stats->textWins = Text("Wins");
        stats->textWinRate = Text("WinRate");
        stats->textTotalDamage = Text("Damage");
        stats->objPanel = GameObject::Create("Panel");
        strip = GameObject::Create("Strip");
        stripImage = strip->AddComponent<engine::Image>();
        GameObject* hiddenChild = GameObject::Create("Caption", &strip->transform());
        childText = hiddenChild->AddComponent<engine::Text>();
        // Switched off so that the test shows dimming also reaches children that are not active.
        hiddenChild->SetActive(false);
        stats->objsHide = {strip};
        button = GameObject::Create("Ship")->AddComponent<engine::Button>();
        stats->buttonsOff = {button};
        shown = GameObject::Create("ShipPanel");
        hidden = GameObject::Create("LockPanel");
        hidden->SetActive(false);
        stats->objsOff = {shown, hidden};
        // Lets the panel fill its texts, so a test must store its record before it calls Build.
        engine->StepFrames(1);
        return *stats;
    }

    GameObject* root = nullptr;
    GameObject* strip = nullptr;
    GameObject* shown = nullptr;
    GameObject* hidden = nullptr;
    engine::Image* stripImage = nullptr;
    engine::Text* childText = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(StatisticsPanelTest, AFreshInstallShowsAnEmptyRecord) {
    Build();
    for (const char* name : {"Battles", "Wins", "WinRate", "Damage"})
        EXPECT_EQ(root->transform().Find(name)->gameObject().GetComponent<engine::Text>()->text, "0") << name;
}

TEST_F(StatisticsPanelTest, TheRecordIsShownAndResetToZeros) {
    PlayerPrefs::SetInt(ScoreResult::TOTAL_BATTLES_COUNT, 3);
    PlayerPrefs::SetInt(ScoreResult::WINS_COUNT, 2);
    PlayerPrefs::SetInt("totalDamage", 1234);
    StaticsticController& stats = Build();
    EXPECT_EQ(stats.textTotalBattles->text, "3");
    EXPECT_EQ(stats.textWins->text, "2");
    EXPECT_EQ(stats.textWinRate->text, "66");
    EXPECT_EQ(stats.textTotalDamage->text, "1234");

    stats.Reset();
    EXPECT_TRUE(log->Contains("Reset"));
    // Reset removes the keys and does not write zeros, which leaves the same state as a fresh
    // install.
    for (const char* key : {ScoreResult::TOTAL_BATTLES_COUNT, ScoreResult::WINS_COUNT, "totalDamage"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // Read with no frame stepped since Reset, so Reset itself has to refresh the texts.
    for (const auto* text :
         {&stats.textTotalBattles, &stats.textWins, &stats.textWinRate, &stats.textTotalDamage})
        EXPECT_EQ((*text)->text, "0");
}

TEST_F(StatisticsPanelTest, WhileOpenTheMenuIsDimmedLockedAndHidden) {
    StaticsticController& stats = Build();
    // Build leaves the panel active, so it is closed first to prove that Show opens it.
    stats.objPanel->SetActive(false);
    stats.Show();
    EXPECT_TRUE(stats.objPanel->activeSelf());
    EXPECT_FLOAT_EQ(stripImage->color.a, 0.7f);
    EXPECT_FLOAT_EQ(childText->color.a, 0.7f);
    EXPECT_EQ(childText->color.r, 0);  // only the alpha changes
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(shown->activeSelf());

    // LockPanel was already hidden when Show ran. A Hide that put back the state found then would
    // switch it off again.
    hidden->SetActive(true);  // shown meanwhile by its own owner: Hide leaves it alone
    stats.Hide();
    EXPECT_FALSE(stats.objPanel->activeSelf());
    EXPECT_FLOAT_EQ(stripImage->color.a, 1);
    EXPECT_FLOAT_EQ(childText->color.a, 1);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_TRUE(hidden->activeSelf());
}

// One stored record and what the panel makes of it. Level 0 stands for no record at all.
struct ExperienceCase {
    int level, experience;
    std::string levelText, experienceText;
    float fill;
};

class ExperiencePanelTest : public shell_test::HangarTest {};

TEST_F(ExperiencePanelTest, ShowsTheLevelAndTheExperienceOfAThousand) {
    // With nothing stored the level reads 1, not 0. The bar is experience over 1000, so 450 fills
    // 0.45, while 1500 stops at 1 and its text still tells the full number.
    const ExperienceCase cases[] = {
        {0, 0, "1", "0/1000 xp", 0},  // fresh install: nothing stored
        {3, 450, "3", "450/1000 xp", 0.45f},
        {9, 1500, "9", "1500/1000 xp", 1},  // past the bar: full
    };
    for (const ExperienceCase& c : cases) {
        SCOPED_TRACE(c.experienceText);
        OpenHangar([&c] {
            // Writes nothing for the fresh install, so the shown values must be the panel's own
            // defaults and not a stored 0.
            if (c.level == 0) return;
            PlayerPrefs::SetInt(ScoreResult::LEVEL, c.level);
            PlayerPrefs::SetInt(ScoreResult::EXPERIENCE, c.experience);
        });
        EXPECT_EQ(TextAt("Canvas/Experience/Level"), c.levelText);
        EXPECT_EQ(TextAt("Canvas/Experience/Exp"), c.experienceText);
        EXPECT_FLOAT_EQ(At<engine::Image>("Canvas/Experience/Bar")->fillAmount, c.fill);
    }
}

}  // namespace
