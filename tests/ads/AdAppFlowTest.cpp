#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FacadeTest.h"
#include "ads/Ad.h"
#include "battle/EnemyShip.h"
#include "battle/ScoreResult.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/ui/UI.h"
#include "shell/ShopAssets.h"
#include "support/AdDeviceScope.h"
#include "support/AppTest.h"

namespace ads_test {
namespace {

using engine::Time;

// The whole app on the advertising stand-in with ads ready, as the start-up scene sets it up,
// for a player who has not bought the ads off (the no-ads item reads as owned until written).
class AdAppFlowTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartApp();
        ShopAssets::NoAdsItem()->SetIsBought(false);
    }

    testing_support::AdDeviceScope device{"ready"};
};

// Leaving the menu is a scene change that the device answers with an interstitial: the game
// and its audio stand still from its impression to its close, 120 frames later.
TEST_F(AdAppFlowTest, AnInterstitialFreezesTheGameFromItsImpressionToItsClose) {
    const auto impressions = Count(Ad::Interstitial::Impression());
    const auto closes = Count(Ad::Interstitial::Closed());
    ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    EXPECT_EQ(*impressions, 0);  // entering the menu from start-up shows none
    ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
    ASSERT_TRUE(StepUntil([&] { return *impressions == 1; }));
    const int openedAt = Time::frameCount();
    const float gameTime = Time::time();
    ASSERT_TRUE(StepUntil([&] { return *closes == 1; }));
    EXPECT_GE(Time::frameCount() - openedAt, 120);
    EXPECT_NEAR(Time::time(), gameTime, 1e-4);  // no game time passed meanwhile
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(StepUntil([] { return InScene("Loca_1"); }));  // the loading goes on after the close
}

// The interstitial on the way into the battle leaves it paused, as the loading scene remembered;
// resumed, it is won, and the video on its result pays the coins once more.
TEST_F(AdAppFlowTest, AWatchedRewardedVideoPaysTheBattlesCoinsAgain) {
    const auto closes = Count(Ad::Interstitial::Closed());
    ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
    ASSERT_TRUE(StepUntil([&] { return InScene("Loca_1") && *closes == 1; }));
    ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/PausePanel/Resume"); }));
    ASSERT_TRUE(engine::UI::Click("Canvas/PausePanel/Resume"));
    ASSERT_TRUE(StepUntil([] { return Time::timeScale() == 1 && !EnemyShip::S().listTEnemyShips.empty(); }));
    engine->StepFrames(2);  // the enemies join the sink-all command in their first frame
    EnemyShip::S().actioDrown.Raise();
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/Result/Win"); }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MoneyAmount"), 50);
    ASSERT_TRUE(StepUntil([] { return ScoreResult::S().Instance->textGold->text == "50"; }));  // counted up
    EXPECT_TRUE(CanPress("Canvas/Result/DoubleGold"));

    ASSERT_TRUE(engine::UI::Click("Canvas/Result/DoubleGold"));
    ASSERT_TRUE(StepUntil([] { return engine::PlayerPrefs::GetInt("MoneyAmount") == 100; }, 300));
    EXPECT_EQ(ScoreResult::S().Instance->textGold->text, "100");
    // The device has the next video ready once this one closes.
    EXPECT_TRUE(StepUntil([] { return CanPress("Canvas/Result/DoubleGold"); }, 60));
}

TEST_F(AdAppFlowTest, TheMenusPrivacyAndTermsButtonsOpenTheSdksAddresses) {
    ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    ASSERT_TRUE(engine::UI::Click("Canvas/Privacy"));
    engine->Step(1.0 / 60);
    ASSERT_TRUE(engine::UI::Click("Canvas/Terms"));
    engine->Step(1.0 / 60);
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"https://example.com/privacy", "https://example.com/tos"}));
}

}  // namespace
}  // namespace ads_test
