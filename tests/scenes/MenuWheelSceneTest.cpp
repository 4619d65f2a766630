#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "AppSceneTest.h"
#include "ads/Ad.h"
#include "ads/MockBridge.h"
#include "ads/NativeBridge.h"
#include "foundation/KeystashHelper.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/DeviceClock.h"
#include "shell/ButtonSpinnerShow.h"
#include "shell/MoneyBehaviour.h"
#include "shell/ShopAssets.h"
#include "shell/SpinerBih.h"
#include "support/SoundEffects.h"

namespace {

using engine::GameObject;
using engine::UI;

constexpr const char* kDaily = "Canvas/DailyBonus/Panel";
constexpr const char* kWheelButton = "Canvas/PrizeWheel";
constexpr const char* kWheel = "Canvas/Spinner/Panel";
constexpr const char* kSpin = "Canvas/Spinner/Panel/Spin";

// The whole game on a fresh store: the daily bonus grants as the menu first opens, which opens
// its panel and arms the wheel's free spin.
class MenuWheelSceneTest : public AppSceneTest {
protected:
    void SetUp() override {}

    void Boot(bool releaseItemLocked = false) {
        EngineTest::SetUp();
        StartEngine();
        // Before the packaged release date, the wheel's item is not owned: a spin costs a video.
        if (releaseItemLocked)
            engine::DeviceClock::SetSource([] { return date::sys_days{date::year{2019} / 5 / 14}; });
        scenes::InstallGame();
        engine->Boot(0);
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    }

    // No advertising SDK runs here: the wheel's button is made pressable as a ready video makes it.
    static void OfferVideo() { UI::FindButton(kWheelButton)->interactable = true; }

    static std::string TextAt(const std::string& path) {
        const GameObject* object = GameObject::Find(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<hidden>";
    }

    static long Whooshes() {
        const auto names = testing_support::OneShotNames();
        return std::count(names.begin(), names.end(), "whoosh");
    }

    // Spins, waits for the stop, and returns the prize.
    int SpinToStop() {
        EXPECT_TRUE(StepUntil([] { return CanPress(kSpin); }));
        EXPECT_TRUE(UI::Click(kSpin));
        EXPECT_TRUE(StepUntil([] { return TextAt(std::string(kSpin) + "/Text") == "Collect"; }));
        return GameObject::Find("Canvas/Spinner")->GetComponent<SpinerBih>()->price;
    }

    // Collects the prize and closes the wheel.
    void CollectAndClose() {
        ASSERT_TRUE(UI::Click(kSpin));
        ASSERT_TRUE(StepUntil([] { return TextAt(std::string(kSpin) + "/Text") == "Continue"; }));
        ASSERT_TRUE(UI::Click(kSpin));
        ASSERT_TRUE(StepUntil([] { return !Shows(kWheel); }));
    }
};

TEST_F(MenuWheelSceneTest, AGrantOpensTheDailyPanelAndATapPaysItsCoinsOneAFrame) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(Shows(kDaily));
    EXPECT_EQ(TextAt(std::string(kDaily) + "/Amount"), "+100");
    EXPECT_EQ(TextAt("Canvas/DailyBonus/Timer/Granted"), "+100");
    EXPECT_EQ(TextAt("Canvas/DailyBonus/Timer/Time").substr(0, 11), "00d 23h 59m");
    EXPECT_EQ(TextAt("Canvas/DailyBonus/Timer/Date").size(), 19u);

    ASSERT_TRUE(UI::Click(kDaily));
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 1);
    engine->StepFrames(99);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 100);
    EXPECT_TRUE(Shows(kDaily));
    engine->StepFrames(1);
    EXPECT_FALSE(Shows(kDaily));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MoneyAmount"), 100);
}

TEST_F(MenuWheelSceneTest, TheFreeSpinPaysItsPriceOneCoinAFrame) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_TRUE(KeystashHelper::GetBool(ButtonSpinnerShow::SPINNER_ACTIVE));
    // Like Play, the wheel's button shows on the menu's main screen only.
    ASSERT_TRUE(UI::Click("Canvas/Settings"));
    engine->StepFrames(1);
    EXPECT_FALSE(Shows(kWheelButton));
    ASSERT_TRUE(UI::Click("Canvas/SettingsPanel/Back"));
    engine->StepFrames(1);
    OfferVideo();
    ASSERT_TRUE(UI::Click(kWheelButton));
    EXPECT_FALSE(KeystashHelper::GetBool(ButtonSpinnerShow::SPINNER_ACTIVE));
    ASSERT_TRUE(Shows(kWheel));
    EXPECT_FALSE(Shows("Canvas/Play"));
    EXPECT_FALSE(Shows("Canvas/DailyBonus"));

    const int price = SpinToStop();
    ASSERT_GT(price, 0);
    ASSERT_TRUE(UI::Click(kSpin));
    for (int paid = 1; paid <= price; ++paid) {
        ASSERT_EQ(MoneyBehaviour::MoneyAmount(), paid);
        engine->StepFrames(1);
    }
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), price);
    EXPECT_EQ(TextAt(std::string(kSpin) + "/Text"), "Continue");
    ASSERT_TRUE(UI::Click(kSpin));
    ASSERT_TRUE(StepUntil([] { return !Shows(kWheel); }));
    EXPECT_TRUE(Shows("Canvas/Play"));
    EXPECT_TRUE(Shows(kDaily)) << "the daily panel, still to collect, shows again";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MoneyAmount"), price);
}

// Opening the wheel hides the daily bonus halfway through its payout; shown again, the panel
// pays only the rest.
TEST_F(MenuWheelSceneTest, ADailyPayoutCutShortByTheWheelPaysOnlyTheRestWhenShownAgain) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    ASSERT_TRUE(UI::Click(kDaily));
    engine->StepFrames(29);
    ASSERT_EQ(MoneyBehaviour::MoneyAmount(), 30);
    OfferVideo();
    ASSERT_TRUE(UI::Click(kWheelButton));
    engine->StepFrames(10);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 30);

    const int price = SpinToStop();
    ASSERT_NO_FATAL_FAILURE(CollectAndClose());
    ASSERT_EQ(MoneyBehaviour::MoneyAmount(), 30 + price);
    ASSERT_TRUE(Shows(kDaily));
    ASSERT_TRUE(UI::Click(kDaily));
    ASSERT_TRUE(StepUntil([] { return !Shows(kDaily); }));
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 100 + price);
}

// A device that counts the rewarded videos it is asked to show.
class VideoCountingBridge : public VQEvents::MockBridge {
public:
    explicit VideoCountingBridge(int& shows) : shows_(shows) {}
    void ShowRewardedVideo() override { ++shows_; }

private:
    int& shows_;
};

// Each press asks for a video; however often the button is pressed while the video plays, its
// reward opens the wheel once; later rewards, of videos shown for something else, open nothing.
TEST_F(MenuWheelSceneTest, OneVideoRewardOpensTheWheelOnceWhateverThePresses) {
    ASSERT_NO_FATAL_FAILURE(Boot(true));
    ASSERT_FALSE(ShopAssets::ReleaseItem()->IsBought());
    int videosShown = 0;
    VQEvents::NativeBridge::Install(std::make_unique<VideoCountingBridge>(videosShown));
    OfferVideo();
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(UI::Click(kWheelButton));
    EXPECT_EQ(videosShown, 3);
    EXPECT_FALSE(Shows(kWheel));
    Ad::RewardedVideo::Success().Raise(5);
    Ad::RewardedVideo::Closed().Raise();
    ASSERT_TRUE(StepUntil([] { return CanPress(kSpin); }));
    engine->StepFrames(60);
    EXPECT_EQ(Whooshes(), 1) << "one opening";
    Ad::RewardedVideo::Success().Raise(5);
    engine->StepFrames(60);
    EXPECT_EQ(Whooshes(), 1);
}

// The reward of the button's video opens the wheel even when it comes after the video closed;
// a show that failed leaves no spin for a later video's reward.
TEST_F(MenuWheelSceneTest, TheVideosRewardOpensTheWheelUnlessItsShowFailed) {
    struct Case {
        const char* name;
        void (*before)();  // what the device answers first
        bool opens;
    };
    const Case cases[] = {
        {"closed, then paid", [] { Ad::RewardedVideo::Closed().Raise(); }, true},
        {"failed to show, then a booster's video paid", [] { Ad::RewardedVideo::Unknown().Raise(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Boot(true));
        OfferVideo();
        ASSERT_TRUE(UI::Click(kWheelButton));
        c.before();
        engine->StepFrames(5);
        Ad::RewardedVideo::Success().Raise(5);
        engine->StepFrames(60);
        EXPECT_EQ(Shows(kWheel), c.opens);
        EXPECT_EQ(Whooshes(), c.opens ? 1 : 0);
        StopEngine();
    }
}

}  // namespace
