/*
 * Checks the panel that sells a bonus for coins or for a rewarded video, and the item that doubles
 * a ship's start values. The fixture installs a fake video bridge and loads known audio settings;
 * a test then builds a panel, buys, and raises the video's outcome through the static events of
 * Ad::RewardedVideo. The granted bonus, the wallet and the settings are reached through static
 * calls, not through the panel, so a test that runs several purchases has to reset the grants
 * between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/Ad.h"
#include "ads/MockBridge.h"
#include "ads/NativeBridge.h"
#include "battle/BusterBihaviour.h"
#include "battle/CheckApplyBooster.h"
#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widgets.h"
#include "shell/MoneyBehaviour.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// A device with a rewarded video ready (or not); its outcome is raised by the test.
class VideoBridge : public VQEvents::MockBridge {
public:
    bool IsRewardedVideoReady() override { return ready; }
    void ShowRewardedVideo() override { ++shows; }
    // Read on each readiness query, so a test can flip it after the bridge is installed.
    bool ready = true;
    int shows = 0;
};

class BoosterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        // Install takes ownership, so the raw pointer is taken before the move; it stays good only
        // while this bridge exists.
        auto owned = std::make_unique<VideoBridge>();
        bridge = owned.get();
        VQEvents::NativeBridge::Install(std::move(owned));
        PlayerPrefs::SetInt("sound", 1);
        PlayerPrefs::SetInt("music", 1);
        PlayerPrefs::SetFloat("sound_vol", 0.7f);
        PlayerPrefs::SetFloat("music_vol", 0.4f);
        // Comes after the prefs are written, because this call brings them into UserSettings. In
        // the other order the settings would not hold the values that AsThePlayerSetIt compares
        // with.
        UserSettings::ReadPrefs();
    }
    BusterBihaviour* MakePanel() {
        auto* object = GameObject::Create("Boosters");
        // Kept inactive while it is built, so that the component wakes at SetActive(true) with its
        // price, bonuses and buttons in place.
        object->SetActive(false);
        auto* panel = object->AddComponent<BusterBihaviour>();
        panel->bustHealth = 50;
        panel->bustShild = 30;
        panel->bustDamage = 10;
        panel->price = 100;
        for (const char* name : {"BuyCoins", "BuyVideo"}) {
            auto* button = GameObject::Create(name, &object->transform());
            panel->buttonsBuy.push_back(button->AddComponent<engine::Button>());
        }
        object->SetActive(true);
        engine->StepFrames(1);
        return panel;
    }
    static bool Muted() {
        return !UserSettings::SoundEnabled() && !UserSettings::MusicEnabled() &&
               UserSettings::SoundVolume() == 0 && UserSettings::MusicVolume() == 0;
    }
    static bool AsThePlayerSetIt() {
        // The volumes are compared exactly with the literals SetUp stored, so a value given back
        // with a rounding error would fail.
        return UserSettings::SoundEnabled() && UserSettings::MusicEnabled() &&
               UserSettings::SoundVolume() == 0.7f && UserSettings::MusicVolume() == 0.4f;
    }
    static bool StoreHoldsThePlayersSettings() {
        return PlayerPrefs::GetInt("sound") == 1 && PlayerPrefs::GetInt("music") == 1 &&
               PlayerPrefs::GetFloat("sound_vol") == 0.7f && PlayerPrefs::GetFloat("music_vol") == 0.4f;
    }
    static bool Granted() {
        return BusterBihaviour::S().statBustHealth == 50 && BusterBihaviour::S().statBustShild == 30 &&
               BusterBihaviour::S().statBustDamage == 10;
    }
    // True as soon as one button is active, so a false result means that both are hidden, while a
    // true one does not promise both are shown.
    static bool BuyButtonsShown(BusterBihaviour& panel) {
        for (auto& b : panel.buttonsBuy)
            if (b->gameObject().activeSelf()) return true;
        return false;
    }

    VideoBridge* bridge = nullptr;
};

TEST_F(BoosterTest, CoinsBuyTheBonusOnlyWhenTheWalletHoldsThePrice) {
    BusterBihaviour* panel = MakePanel();
    // With an argument MoneyAmount sets the wallet, without one it reads it. 99 is one short of
    // the price of 100 and buys nothing; 150 pays and leaves 150 - 100 = 50.
    MoneyBehaviour::MoneyAmount(99);
    panel->BuyForMoney();
    EXPECT_FALSE(Granted());
    EXPECT_TRUE(BuyButtonsShown(*panel));
    MoneyBehaviour::MoneyAmount(150);
    panel->BuyForMoney();
    EXPECT_TRUE(Granted());
    EXPECT_TRUE(panel->isBuy);
    EXPECT_FALSE(BuyButtonsShown(*panel));
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 50);
}

// The video mutes the four audio values for its length only: a paid video, a skipped one and
// one that failed to show all give them back, a second tap does not take the muted values for
// the player's, and the store never sees them muted. The reward grants the bonus even when it
// comes after the video closed; after a failed show none is awaited.
TEST_F(BoosterTest, TheVideoMutesTheAudioUntilItPaysClosesOrFails) {
    enum Answer { Paid, Closed, Failed };
    // One purchase: `taps` calls of BuyForReward come before the first answer, then the answers
    // are raised in order, and `grants` tells whether the bonus must be there at the end.
    struct Case {
        const char* name;
        int taps;
        std::vector<Answer> answers;
        bool grants;
    };
    const Case cases[] = {
        {"paid, then closed", 1, {Paid, Closed}, true},
        {"closed, then paid", 1, {Closed, Paid}, true},
        {"skipped", 1, {Closed}, false},
        {"failed to show", 1, {Failed}, false},
        {"failed to show, then a later video paid", 1, {Failed, Paid}, false},
        {"tapped twice, skipped", 2, {Closed}, false},
        {"tapped twice, paid", 2, {Paid, Closed}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The grants outlive the panel, so without this reset a paid case would make Granted()
        // true for the skipped case after it.
        BusterBihaviour::S() = {};
        BusterBihaviour* panel = MakePanel();
        for (int i = 0; i < c.taps; ++i) panel->BuyForReward();
        // A second tap reaches the bridge as well: two taps count two shows, though one answer is
        // enough to restore the audio.
        EXPECT_EQ(bridge->shows, c.taps);
        EXPECT_TRUE(Muted());
        EXPECT_TRUE(StoreHoldsThePlayersSettings());
        for (Answer answer : c.answers) {
            if (answer == Paid) Ad::RewardedVideo::OnSuccessEvent(0);
            if (answer == Closed) Ad::RewardedVideo::OnClosedEvent();
            if (answer == Failed) Ad::RewardedVideo::OnUnknownEvent();
            // Checked after each answer, so the first one must already restore the settings and a
            // second one must leave them alone.
            EXPECT_TRUE(AsThePlayerSetIt());
        }
        EXPECT_TRUE(StoreHoldsThePlayersSettings());
        EXPECT_EQ(Granted(), c.grants);
        EXPECT_EQ(BuyButtonsShown(*panel), !c.grants);
        bridge->shows = 0;
        // The old panel has to be gone before the next case raises its events, or it could answer
        // them too; the frame lets the removal happen.
        engine::Destroy(&panel->gameObject());
        engine->StepFrames(1);
    }
    // With no video ready the tap must neither ask for a show nor mute, since no closing event
    // would follow to give the audio back.
    bridge->ready = false;
    MakePanel()->BuyForReward();
    EXPECT_EQ(bridge->shows, 0);
    EXPECT_TRUE(AsThePlayerSetIt());
}

TEST_F(BoosterTest, ThePanelFadesInOverTwentyTwoFramesThenShows) {
    BusterBihaviour* panel = MakePanel();
    auto* backdrop = GameObject::Create("Backdrop");
    backdrop->SetActive(false);
    backdrop->AddComponent<engine::Image>()->color = {0, 0, 0, 1};
    auto* content = GameObject::Create("Panel");
    content->SetActive(false);
    auto* hidden = GameObject::Create("Menu");
    panel->objBackGround = backdrop;
    panel->objPanel = content;
    panel->objsOff = {hidden};
    panel->ShowBuster();
    EXPECT_TRUE(backdrop->activeSelf());
    // The backdrop was authored with alpha 1, so reading 0 here shows that ShowBuster itself
    // resets it before the first frame.
    EXPECT_EQ(backdrop->GetComponent<engine::Image>()->color.a, 0);
    // One frame before the end the black backdrop is already nearly full in red, yet the panel
    // still waits; frame 22 shows it and turns the menu off.
    engine->StepFrames(21);
    EXPECT_FALSE(content->activeSelf());
    EXPECT_GT(backdrop->GetComponent<engine::Image>()->color.r, 0.9f);
    engine->StepFrames(1);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_FALSE(hidden->activeSelf());
}

// The start values follow the item: twice the authored ones while it is owned, the authored
// ones otherwise, however often it changes.
TEST_F(BoosterTest, TheBoosterItemDoublesTheShipsStartValuesOnceWhileOwned) {
    auto ship = std::make_shared<ShipCore>();
    ship->Health.startValue = 100;
    ship->Speed.startValue = 8;
    ship->Damage.startValue = 12;
    auto item = std::make_shared<ZevaZoz::ShopData::ItemShop>();
    item->id = "booster";
    auto make = [&] {
        auto* object = GameObject::Create("CheckApplyBooster");
        object->SetActive(false);
        auto* booster = object->AddComponent<CheckApplyBooster>();
        booster->shipCores = {ship};
        booster->itemShop = item;
        object->SetActive(true);
        return object;
    };
    // The doubling happens while the component wakes, as no frame is stepped before the values are
    // read.
    make();
    EXPECT_EQ(ship->Health.startValue, 200);
    EXPECT_EQ(ship->Speed.startValue, 16);
    EXPECT_EQ(ship->Damage.startValue, 24);
    // Ref turns false once its object is destroyed, where a plain pointer would dangle.
    engine::Ref<GameObject> copy = make();  // a second copy changes nothing and goes
    engine->StepFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(ship->Health.startValue, 200);
    // The list ends with a repeated true: owning the item twice in a row must keep 200 and not
    // double it to 400.
    for (bool owned : {false, true, false, true, true}) {
        item->SetIsBought(owned);
        EXPECT_EQ(ship->Health.startValue, owned ? 200 : 100);
        EXPECT_EQ(ship->Damage.startValue, owned ? 24 : 12);
    }
}

}  // namespace
