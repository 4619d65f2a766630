/*
 * Runs the whole app against a simulated ad device and checks when offer windows open and close
 * and how the booster panel sells its bonus. A test may first write a stored offer configuration,
 * then starts the app, waits for the menu and acts by clicks or a finger. Results are read from
 * the scene, the log, the stored preferences and the booster values. The ad device is chosen by
 * fixture members, which are built before the test body and so before the app starts.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/Ad.h"
#include "ads/InterstitialManager.h"
#include "battle/BusterBihaviour.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "shell/MoneyBehaviour.h"
#include "shell/ShipAssets.h"
#include "support/AdDeviceScope.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// The whole app with its packaged offer plan and mark table, on a device without ads.
class OfferScenesTest : public testing_support::AppTest {
protected:
    // The stored configuration of an earlier run of this version, so that the run keeps it.
    void StoreConfiguration(const std::string& offersConfig) {
        // The engine comes first, so that the preferences are written into the store the app then
        // starts on; callers run StartApp only after this.
        StartEngine();
        PlayerPrefs::SetString("vers_app", engine::Application::version());
        // The argument is spliced in as raw JSON, so it must be a complete object: "{}" gives
        // {"offers":{"version":"9","config":{}}}.
        PlayerPrefs::SetString("default_storage_configs",
                               R"({"offers":{"version":"9","config":)" + offersConfig + "}}");
        PlayerPrefs::Save();
    }
    bool InMenu() {
        // The scene's name alone is not enough, as Play can be pressed only some time after the
        // menu becomes the active scene.
        return StepUntil([] { return InScene("menu") && CanPress("Canvas/Play"); });
    }
    static std::string Text(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    testing_support::AdDeviceScope device{"none"};
};

TEST_F(OfferScenesTest, TheFirstLaunchOpensItsStartWindowOverTheMenu) {
    StartApp();
    ASSERT_TRUE(InMenu());
    EXPECT_TRUE(Shows("OfferBlock/View")) << "the delayed placement blocks input meanwhile";
    ASSERT_TRUE(StepUntil([] { return Shows("OfferWindows/StarterPackOffer"); }, 120));
    EXPECT_TRUE(log->Contains("Offers: window StarterPackOffer opened"));
    // Launches count from 1 and versions from 0, so the first launch takes version 0 of both
    // lists.
    EXPECT_TRUE(log->Contains("Offers: launch 1 takes start version 0 of 3 and cycle version 0 of 3"));
    EXPECT_EQ(PlayerPrefs::GetInt("Session"), 1);
    EXPECT_EQ(Text("OfferWindows/StarterPackOffer/Offer/Buy"), "Get the starter pack");
    EXPECT_TRUE(Shows("OfferWindows/StarterPackOffer/CrossBottomLeft"));
    EXPECT_FALSE(Shows("OfferWindows/StarterPackOffer/CrossTopLeft"));

    // Dismissed, it goes and starts its cooldown: opening the settings asks within it for nothing.
    ASSERT_TRUE(engine::UI::Click("OfferWindows/StarterPackOffer/CrossBottomLeft"));
    // No frame is stepped after the tap, so the window must be gone by the time the click returns.
    EXPECT_FALSE(Shows("OfferWindows/StarterPackOffer"));
    ASSERT_TRUE(engine::UI::Click("Canvas/Settings"));
    engine->StepFrames(2);
    EXPECT_FALSE(Shows("OfferWindows/AdWindow"));
    EXPECT_FALSE(Shows("OfferWindows/CoinsOffer"));
}

TEST_F(OfferScenesTest, ADelayedPlacementWhoseKeyIsOffBlocksForFiveSecondsAndAsksForNothing) {
    // A start offer is listed and its session delay is 0, so the switched-off menu_main key is
    // what must keep the window from opening.
    StoreConfiguration(R"({"InterstitialKeys":{"menu_main":false},"StartInterstitial":["offer_coins"],
                          "InterstitialOnSessions":[{"StartInterstitial":0}]})");
    StartApp();
    ASSERT_TRUE(InMenu());
    ASSERT_TRUE(Shows("OfferBlock/View"));
    const float shownAt = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(StepUntil([] { return !Shows("OfferBlock/View"); }, 600));
    // The time runs from the moment the menu was ready, and anything from 3.9 to 6.1 seconds
    // passes.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - shownAt, 5, 1.1);
    engine->StepSeconds(2);
    EXPECT_FALSE(Shows("OfferWindows/CoinsOffer"));
    // The count also catches a window that opened and closed again before the check above.
    EXPECT_EQ(log->Count("Offers: window CoinsOffer opened"), 0);
}

TEST_F(OfferScenesTest, TheBoosterItemDoublesTheShipsStartValues) {
    StartEngine();
    // The plain values are read before Boot, because the boot is what doubles them.
    const float health = ShipAssets::Get(ShipType::Frigate)->Health.startValue;
    const float damage = ShipAssets::Get(ShipType::Corvette)->Damage.startValue;
    scenes::InstallGame();
    engine->Boot(0);
    ASSERT_TRUE(InMenu());
    EXPECT_EQ(ShipAssets::Get(ShipType::Frigate)->Health.startValue, 2 * health);
    EXPECT_EQ(ShipAssets::Get(ShipType::Corvette)->Damage.startValue, 2 * damage);
    engine::SceneManager::LoadScene("menu");
    ASSERT_TRUE(InMenu());
    // The menu has been loaded a second time within the same run; doubling again would give four
    // times the plain value.
    EXPECT_EQ(ShipAssets::Get(ShipType::Frigate)->Health.startValue, 2 * health) << "doubled once per run";
}

TEST_F(OfferScenesTest, TheBoosterPanelSellsItsBonusForCoins) {
    StartApp();
    ASSERT_TRUE(InMenu());
    // With an argument MoneyAmount sets the balance, without one it reads it. The price of 150
    // leaves 400 - 150 = 250 below.
    MoneyBehaviour::MoneyAmount(400);
    ASSERT_TRUE(engine::UI::Click("Canvas/Boosters"));
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/BoosterShop/Panel"); }, 30));
    EXPECT_EQ(Text("Canvas/BoosterShop/Panel/Price"), "150");
    ASSERT_TRUE(engine::UI::Click("Canvas/BoosterShop/Panel/BuyCoins"));
    EXPECT_EQ(BusterBihaviour::S().statBustHealth, 50);
    EXPECT_EQ(BusterBihaviour::S().statBustShild, 25);
    EXPECT_EQ(BusterBihaviour::S().statBustDamage, 10);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 250);
    // Both ways to pay go once the bonus is bought, so coins and a video can't buy it twice over.
    EXPECT_FALSE(Shows("Canvas/BoosterShop/Panel/BuyCoins"));
    EXPECT_FALSE(Shows("Canvas/BoosterShop/Panel/BuyVideo"));
}

class OfferScenesWithAdsTest : public OfferScenesTest {
protected:
    // Base members are built first, so this scope follows the base's "none" and is also the first
    // to end.
    testing_support::AdDeviceScope adsReady{"ready"};
};

TEST_F(OfferScenesWithAdsTest, TheBoosterPanelSellsItsBonusForAWatchedVideo) {
    StartApp();
    ASSERT_TRUE(InMenu());
    ASSERT_TRUE(engine::UI::Click("Canvas/Boosters"));
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/BoosterShop/Panel"); }, 30));
    ASSERT_TRUE(engine::UI::Click("Canvas/BoosterShop/Panel/BuyVideo"));
    // The bonus comes with the video's reward some frames later. The other two values are checked
    // without a further step, so all three must be granted together.
    ASSERT_TRUE(StepUntil([] { return BusterBihaviour::S().statBustHealth == 50; }, 600));
    EXPECT_EQ(BusterBihaviour::S().statBustShild, 25);
    EXPECT_EQ(BusterBihaviour::S().statBustDamage, 10);
    EXPECT_FALSE(Shows("Canvas/BoosterShop/Panel/BuyCoins"));
    EXPECT_FALSE(Shows("Canvas/BoosterShop/Panel/BuyVideo"));
    EXPECT_TRUE(UserSettings::SoundEnabled() && UserSettings::MusicEnabled()) << "the sound is back";
    // The default of 1 stands in for a missing key, so this holds both when nothing was stored and
    // when "on" was stored.
    EXPECT_EQ(PlayerPrefs::GetInt("sound", 1), 1) << "the mute never reached the store";
}

class OfferScenesWithFailingAdsTest : public OfferScenesTest {
protected:
    testing_support::AdDeviceScope adsFailing{"fail"};
};

// The device offers a video but fails to show it: the sound and music come back with its
// answer, and no bonus is granted.
TEST_F(OfferScenesWithFailingAdsTest, ABoosterVideoThatFailsToShowGivesTheSoundBack) {
    StartApp();
    ASSERT_TRUE(InMenu());
    const float soundVolume = UserSettings::SoundVolume(), musicVolume = UserSettings::MusicVolume();
    ASSERT_TRUE(UserSettings::SoundEnabled() && UserSettings::MusicEnabled());
    ASSERT_TRUE(engine::UI::Click("Canvas/Boosters"));
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/BoosterShop/Panel"); }, 30));
    ASSERT_TRUE(engine::UI::Click("Canvas/BoosterShop/Panel/BuyVideo"));
    // No frame has run since the click, so the mute must happen within the click itself, before
    // the device answers.
    EXPECT_FALSE(UserSettings::SoundEnabled() || UserSettings::MusicEnabled()) << "muted for the video";
    ASSERT_TRUE(StepUntil([] { return UserSettings::SoundEnabled(); }, 10));
    EXPECT_TRUE(UserSettings::MusicEnabled());
    // The volumes must match those read before the click exactly, so muting may not leave them
    // changed.
    EXPECT_EQ(UserSettings::SoundVolume(), soundVolume);
    EXPECT_EQ(UserSettings::MusicVolume(), musicVolume);
    EXPECT_EQ(BusterBihaviour::S().statBustHealth, 0);
    // The offer stays open after the failure, so the player can ask for a video again.
    EXPECT_TRUE(Shows("Canvas/BoosterShop/Panel/BuyVideo"));
}

// The ad window waits for the native ad's closing, which never comes where no ad is ready: its
// cross, tapped by a finger, closes it, with the audio given back also when an ad had begun.
class AdWindowCross : public OfferScenesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdWindowCross, ClosesTheWindowWithTheAudioGivenBack) {
    const bool adBegun = GetParam();
    StoreConfiguration(
        R"({"StartInterstitial":["ad_window"],"InterstitialOnSessions":[{"StartInterstitial":0}]})");
    StartApp();
    ASSERT_TRUE(InMenu());
    const std::string window = "OfferWindows/AdWindow";
    // The delayed placement's block must be gone as well as the window open, since it holds back
    // input and the tap would not reach the cross.
    ASSERT_TRUE(StepUntil([&] { return Shows(window) && !Shows("OfferBlock/View"); }, 600));
    // The event is raised by hand in place of a real ad, and it pauses the audio; without it the
    // audio runs on, so the pause state equals adBegun.
    if (adBegun) Ad::Interstitial::Impression().Raise();
    EXPECT_EQ(engine::AudioListener::pause(), adBegun);
    const auto* cross = GameObject::Find(window + "/Close")->GetComponent<engine::RectTransform>();
    // A tap needs a frame with the finger down and later frames with it lifted. It goes through
    // the input system at the cross's place on screen, where UI::Click would name the button by
    // path.
    engine::Input::SetFingers({{0, cross->ScreenRectangle().center()}});
    engine->StepFrames(1);
    engine::Input::SetFingers({});
    engine->StepFrames(2);
    EXPECT_FALSE(Shows(window));
    EXPECT_EQ(log->Count("Offers: window AdWindow closed"), 1);
    // In both cases the audio must be running at the end, whether the closing had to resume it or
    // found it running.
    EXPECT_FALSE(engine::AudioListener::pause());
}

INSTANTIATE_TEST_SUITE_P(Ads, AdWindowCross, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AnAdBegun" : "NoAdCame"; });

}  // namespace
