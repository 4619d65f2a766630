/*
 * Checks how the money panel follows the wallet: gains appear at once, while payments play a coin
 * sound, lock the play button and count down before unlocking it. StartRun restarts the engine and
 * subscribes the recorder, and MakePanel then builds the panel for a given wallet. Each play
 * button event is stored with the text shown at that moment, which proves that unlocking waits for
 * the final amount.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/UserSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Widgets.h"
#include "shell/MoneyBehaviour.h"
#include "shell/MoneyPanel.h"
#include "support/EngineFixture.h"
#include "support/SoundEffects.h"

namespace {

class MoneyPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartRun();
    }

    // A fresh run with the panel's events recorded.
    void StartRun() {
        StartEngine();
        playButton.clear();
        shownAtPlayEvent.clear();
        // Subscribed before a panel exists, so its first event cannot be missed. The handler reads
        // `text`, which MakePanel must have set before an event arrives.
        MoneyPanel::S().onPlayButtonClick.Subscribe([this](bool unlocked) {
            playButton.push_back(unlocked);
            shownAtPlayEvent.push_back(text->text);
        });
        testing_support::AddSoundPlayer();
    }

    void MakePanel(int wallet) {
        // The wallet is written before the panel is created, so the panel picks it up by reading
        // it in its first frame.
        MoneyBehaviour::MoneyAmount(wallet);
        auto* root = engine::GameObject::Create("MoneyPanel");
        text = engine::GameObject::Create("Money", &root->transform())->AddComponent<engine::Text>();
        back = engine::GameObject::Create("MoneyBack", &root->transform())->AddComponent<engine::Text>();
        panel = root->AddComponent<MoneyPanel>();
        panel->textMoney = text;
        panel->textMoneyBack = back;
        panel->clipCoin = engine::Resources::Load<engine::AudioClip>("Sounds/coins");
        engine->StepFrames(1);  // first frame: reads the wallet
    }

    std::string Shown() const {
        // The front and back texts must agree whenever the amount is read, also in the middle of a
        // count-down.
        EXPECT_EQ(text->text, back->text);
        return text->text;
    }
    static std::string Wallet() { return std::to_string(MoneyBehaviour::MoneyAmount()); }

    MoneyPanel* panel = nullptr;
    engine::Text* text = nullptr;
    engine::Text* back = nullptr;
    std::vector<bool> playButton;
    std::vector<std::string> shownAtPlayEvent;
};

// The coin sounds played: the panel's clip at volume factor 1, so at the sound volume.
int CoinSounds() {
    int count = 0;
    for (const auto& shot : testing_support::OneShots()) {
        EXPECT_EQ(shot.clip, "coins");
        EXPECT_FLOAT_EQ(shot.volume, UserSettings::SoundVolume());
        ++count;
    }
    return count;
}

using Flags = std::vector<bool>;

TEST_F(MoneyPanelTest, GainsShowAtOnceAndSpendingCountsDownWithTheCoinSound) {
    MakePanel(100);
    EXPECT_EQ(Shown(), "100");
    MoneyBehaviour::AddMoney(50);
    EXPECT_EQ(Shown(), "150");
    EXPECT_EQ(CoinSounds(), 0);
    EXPECT_TRUE(playButton.empty());

    MoneyBehaviour::CheckAndBuy(30);
    EXPECT_EQ(CoinSounds(), 1);
    EXPECT_EQ(playButton, Flags{false});
    // Five frames into a payment of 30 the text lies strictly between 120 and 150; 40 more frames
    // are enough to finish it.
    engine->StepFrames(5);
    EXPECT_GT(std::stoi(Shown()), 120);  // still counting
    EXPECT_LT(std::stoi(Shown()), 150);
    engine->StepFrames(40);
    EXPECT_EQ(Shown(), "120");
    EXPECT_EQ(playButton, (Flags{false, true}));
    EXPECT_EQ(shownAtPlayEvent.back(), "120");
}

TEST_F(MoneyPanelTest, WithoutAnimationTheTextsJumpButSoundAndLockStillHappen) {
    MakePanel(150);
    MoneyBehaviour::CheckAndBuy(30, false);
    EXPECT_EQ(Shown(), "120");
    EXPECT_EQ(CoinSounds(), 1);
    // Lock and unlock both happen inside the call, since no frame is stepped after the payment.
    EXPECT_EQ(playButton, (Flags{false, true}));
}

// A second amount arriving mid-way: one count-down, toward the latest amount; the panel ends on
// the wallet and unlocks the play button only there.
TEST_F(MoneyPanelTest, SecondAmountMidWayRetargetsTheOneCountDown) {
    struct Case {
        const char* name;
        std::function<void()> second;
        int sounds;
    };
    // The payments end on 150 - 30 - 20 = 100 and the gain on 150 - 30 + 200 = 320. Each payment
    // plays its own sound, a gain none.
    const Case cases[] = {
        {"another payment", [] { MoneyBehaviour::CheckAndBuy(20); }, 2},
        {"a payment at once", [] { MoneyBehaviour::CheckAndBuy(20, false); }, 2},
        {"a gain", [] { MoneyBehaviour::AddMoney(200); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        MakePanel(150);
        MoneyBehaviour::CheckAndBuy(30);
        engine->StepFrames(5);
        c.second();
        engine->StepFrames(300);
        EXPECT_EQ(Shown(), Wallet());
        // A single lock and unlock pair: the second amount neither locks again nor lets the first
        // target of 120 unlock early.
        EXPECT_EQ(playButton, (Flags{false, true}));
        EXPECT_EQ(shownAtPlayEvent.back(), Wallet());
        EXPECT_EQ(CoinSounds(), c.sounds);
    }
}

TEST_F(MoneyPanelTest, DisablingMidWayLandsOnTheAmountAndUnlocks) {
    MakePanel(150);
    MoneyBehaviour::CheckAndBuy(50);
    engine->StepFrames(3);
    // The disabled panel cannot finish counting, so it has to jump to 150 - 50 = 100 and unlock at
    // once, or the play button would stay locked.
    panel->gameObject().SetActive(false);
    EXPECT_EQ(Shown(), "100");
    EXPECT_EQ(playButton, (Flags{false, true}));
}

}  // namespace
