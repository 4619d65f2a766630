/*
 * Checks which ship classes ChoiceLock opens for a player's record, and how its panel of
 * requirements fades in and out. Open stores the record, opens a new hangar on it and then sets
 * the schooner's thresholds on the ChoiceLock found there. Tests either choose the ship through
 * its button or call Open and Close on the lock, then count frames and read the panel's visibility
 * and alpha.
 */
#include <gtest/gtest.h>

#include <string>

#include "HangarTest.h"
#include "battle/ScoreResult.h"
#include "foundation/KeystashHelper.h"
#include "platform/system/Application.h"
#include "shell/ChoiceLock.h"

namespace {

using engine::GameObject;

struct Record {
    int level, damage, lastHits;
};

class HangarLockTest : public shell_test::HangarTest {
protected:
    // The hangar of a player with that record; the schooner asks for level 5, 1000 damage and
    // 10 ships sunk.
    ChoiceLock& Open(Record record) {
        OpenHangar([record] {
            engine::Application::Facts().developmentBuild = true;  // the game's log lines on
            KeystashHelper::SetInt(ScoreResult::LEVEL, record.level);
            KeystashHelper::SetInt(ScoreResult::DAMAGE, record.damage);
            KeystashHelper::SetInt(ScoreResult::LAST_HITS, record.lastHits);
        });
        auto& lock = *GameObject::Find("Hangar")->GetComponent<ChoiceLock>();
        lock.lockShooner = {5, 1000, 10};
        return lock;
    }

    // The fade level the panel's graphics show: they all fade together.
    static float PanelAlpha() {
        return GameObject::Find("Canvas")
            ->transform()
            .Find("LockPanel")
            ->gameObject()
            .GetComponent<engine::Image>()
            ->color.a;
    }
};

struct LockCase {
    Record record;
    bool open;
};

TEST_F(HangarLockTest, AClassOpensOnlyWhenLevelDamageAndShipsSunkAllReachItsThresholds) {
    const LockCase cases[] = {
        {{5, 1000, 9}, false}, {{5, 1000, 10}, true}, {{4, 1000, 10}, false},
        {{5, 999, 10}, false}, {{9, 5000, 40}, true}, {{1, 0, 0}, false},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.record.level << " " << c.record.damage << " " << c.record.lastHits);
        ChoiceLock& lock = Open(c.record);
        EXPECT_EQ(lock.IsOpen(static_cast<int>(ShipType::Shooner)), c.open);
        // The corvette is open even to the weakest record in the table, level 1 with no damage and
        // no ships sunk.
        EXPECT_TRUE(lock.IsOpen(static_cast<int>(ShipType::Corvette)));
        Choose("Shooner");
        EXPECT_EQ(Shows("Canvas/LockPanel"), !c.open);
    }
}

TEST_F(HangarLockTest, ALockedClassFadesInItsRequirementsBesideThePlayersRecordAndFadesOut) {
    Open({2, 340, 3});
    EXPECT_FALSE(Shows("Canvas/LockPanel"));
    ASSERT_TRUE(engine::UI::Click("Canvas/ShipButtons/Shooner"));
    EXPECT_TRUE(log->Contains("CoroutOpen"));
    EXPECT_EQ(TextAt("Canvas/LockPanel/Level/Value"), "2");
    EXPECT_EQ(TextAt("Canvas/LockPanel/Level/Need"), "/ 5");
    EXPECT_EQ(TextAt("Canvas/LockPanel/Damage/Value"), "340");
    EXPECT_EQ(TextAt("Canvas/LockPanel/Damage/Need"), "/ 1000");
    EXPECT_EQ(TextAt("Canvas/LockPanel/Hits/Value"), "3");
    EXPECT_EQ(TextAt("Canvas/LockPanel/Hits/Need"), "/ 10");
    // The texts are already filled in while the panel is still fully transparent.
    EXPECT_FLOAT_EQ(PanelAlpha(), 0);
    engine->StepFrames(5);
    EXPECT_NEAR(PanelAlpha(), 0.5f, 1e-5f);  // 0.1 a frame
    // 15 frames at 0.1 would make 1.5, so the fade has to stop at 1.
    engine->StepFrames(10);
    const float shown = PanelAlpha();
    EXPECT_FLOAT_EQ(shown, 1) << "opaque once faded in: nothing under it reads through";

    ASSERT_TRUE(engine::UI::Click("Canvas/LockPanel/Close"));
    engine->StepFrames(5);
    EXPECT_LT(PanelAlpha(), shown);
    // The panel stays active while it fades and is hidden once the fade has run out.
    EXPECT_TRUE(Shows("Canvas/LockPanel"));
    engine->StepFrames(10);
    EXPECT_FALSE(Shows("Canvas/LockPanel"));
    EXPECT_NEAR(PanelAlpha(), 0, 1e-6f);
}

// Opening again while the panel fades out stops the fade out where it stands.
TEST_F(HangarLockTest, OpeningDuringTheFadeOutKeepsThePanel) {
    ChoiceLock& lock = Open({1, 0, 0});
    lock.Open(static_cast<int>(ShipType::Shooner));
    engine->StepFrames(15);
    lock.Close();
    engine->StepFrames(4);
    const float fading = PanelAlpha();
    lock.Open(static_cast<int>(ShipType::Shooner));
    // Far longer than a fade takes. A fade-out still running beside the new fade-in would have
    // hidden the panel by now.
    engine->StepFrames(30);
    EXPECT_TRUE(Shows("Canvas/LockPanel"));
    EXPECT_GT(PanelAlpha(), fading);
}

TEST_F(HangarLockTest, TheCorvetteNeverShowsThePanel) {
    ChoiceLock& lock = Open({1, 0, 0});
    // Thresholds far above the record, so the panel stays away because of the class and not
    // because the record is good enough.
    lock.lockCorvette = {50, 100000, 1000};
    lock.Open(static_cast<int>(ShipType::Corvette));
    engine->StepFrames(15);
    EXPECT_FALSE(Shows("Canvas/LockPanel"));
}

}  // namespace
