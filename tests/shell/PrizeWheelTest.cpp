#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/KeystashHelper.h"
#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Application.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"
#include "scenes/WheelWidgets.h"
#include "shell/ButtonSpinnerShow.h"
#include "shell/MoneyBehaviour.h"
#include "shell/ShopAssets.h"
#include "shell/SpineCellPrice.h"
#include "shell/SpinerBih.h"
#include "support/EngineFixture.h"
#include "support/SoundEffects.h"

namespace {

using engine::GameObject;

TEST(PrizeWheelOdds, EachRollWinsTheEntryOfItsRange) {
    struct Case {
        int roll;
        int entry;
    };
    for (const Case c : {Case{0, 0},
                         {1, 7},
                         {3, 7},
                         {4, 1},
                         {6, 1},
                         {7, 6},
                         {14, 6},
                         {15, 5},
                         {24, 5},
                         {25, 3},
                         {44, 3},
                         {45, 4},
                         {69, 4},
                         {70, 2},
                         {99, 2}})
        EXPECT_EQ(SpinerBih::CellIndexForRoll(c.roll), c.entry) << "roll " << c.roll;
}

// The wheel as the menu builds it, on a canvas with the menu's buttons that it hides.
class PrizeWheelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::Application::Facts().developmentBuild = true;
        UserSettings::ReadPrefs();  // sound on
        engine::SceneManager::SetBuildList({{"menu", [] {
                                                 auto* canvas = GameObject::Create("Canvas");
                                                 canvas->AddComponent<engine::RectTransform>();
                                                 scenes::TextButton("Play", *canvas, "[play]", {0, 0});
                                                 scenes::BuildPrizeWheel(*canvas, nullptr);
                                             }}});
        engine->Boot(0);
        engine->StepFrames(1);
        wheel = GameObject::Find("Canvas/Spinner")->GetComponent<SpinerBih>();
        cells = wheel->listRect;
    }

    static bool CanSpin() {
        const engine::Button* button = engine::UI::FindButton("Canvas/Spinner/Panel/Spin");
        return button && button->IsInteractable();
    }
    static std::string Label() {
        return GameObject::Find("Canvas/Spinner/Panel/Spin/Text")->GetComponent<engine::Text>()->text;
    }
    static std::string Sprite() {
        return GameObject::Find("Canvas/Spinner/Panel/Spin")->GetComponent<engine::Image>()->sprite;
    }

    // Frames stepped until `done`, or -1 when it does not hold within `frames`.
    template <class Done>
    int FramesUntil(Done done, int frames = 2000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return i;
            engine->StepFrames(1);
        }
        return done() ? frames : -1;
    }

    void Open() {
        wheel->SpinerShow();
        ASSERT_GE(FramesUntil(CanSpin), 0);
    }
    // The spin button stays pressable while the strip moves; its label tells the strip stopped.
    void SpinToStop() {
        ASSERT_TRUE(engine::UI::Click("Canvas/Spinner/Panel/Spin"));
        ASSERT_GE(FramesUntil([] { return Label() == "Collect"; }), 0);
    }
    // By cell, in the strip's first order (the wheel reorders its list as cells wrap round).
    std::vector<float> CellXs() const {
        std::vector<float> xs;
        for (const auto& cell : cells) xs.push_back(cell->anchoredPosition.x);
        return xs;
    }

    engine::Ref<SpinerBih> wheel;
    std::vector<engine::Ref<engine::RectTransform>> cells;
};

TEST_F(PrizeWheelTest, OpeningHidesTheMenuAndFadesThePanelIn) {
    EXPECT_TRUE(GameObject::Find("Canvas/PrizeWheel"));
    wheel->SpinerShow();
    EXPECT_FALSE(GameObject::Find("Canvas/Play"));
    ASSERT_TRUE(GameObject::Find("Canvas/Spinner/Panel"));
    EXPECT_FLOAT_EQ(wheel->grOnOff.front()->color.a, 0);
    // 22 frames of background, 22 of the rest: k steps by 0.05 from 0 while below 1.1.
    EXPECT_EQ(FramesUntil(CanSpin), 44);
    EXPECT_FALSE(GameObject::Find("Canvas/PrizeWheel"));
    EXPECT_FLOAT_EQ(wheel->grBackGrounds.front()->color.a, 1);
    EXPECT_FLOAT_EQ(wheel->grOnOff.front()->color.a, 1);
    EXPECT_EQ(wheel->roulette->anchoredPosition, (engine::Vector2{0, 50}));
    EXPECT_EQ(testing_support::OneShotNames(), (std::vector<std::string>{"click", "whoosh"}));
}

// The strip moves by the race speed each frame: 100, then one less every fifth frame down to 5.
TEST_F(PrizeWheelTest, TheRaceSlowsByOneEveryFiveFramesFromAHundredToFive) {
    ASSERT_NO_FATAL_FAILURE(Open());
    std::vector<std::vector<float>> frames{CellXs()};
    ASSERT_TRUE(engine::UI::Click("Canvas/Spinner/Panel/Spin"));
    frames.push_back(CellXs());
    while (wheel->intSpin == SpinerBih::kRacing && frames.size() < 1000) {
        engine->StepFrames(1);
        frames.push_back(CellXs());
    }
    // A frame's move is that of any cell that did not wrap round (at most one does).
    auto move = [&](std::size_t frame) {
        float best = -1;
        for (std::size_t cell = 0; cell < frames[frame].size(); ++cell)
            best = std::max(best, frames[frame + 1][cell] - frames[frame][cell]);
        return best;
    };
    struct Case {
        std::size_t frame;
        float move;
    };
    for (const Case c :
         {Case{0, 100}, {1, 99}, {5, 99}, {6, 98}, {10, 98}, {11, 97}, {466, 6}, {470, 6}, {471, 5}})
        EXPECT_FLOAT_EQ(move(c.frame), c.move) << "frame " << c.frame;
    EXPECT_EQ(frames.size() - 1, 472u) << "the race ends in the frame that first moves by 5";
    EXPECT_EQ(wheel->intSpin, SpinerBih::kStopped);
}

TEST_F(PrizeWheelTest, TheStripCreepsOnUntilTheNearestCellLeftOfThePointerReachesIt) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(engine::UI::Click("Canvas/Spinner/Panel/Spin"));
    ASSERT_GE(FramesUntil([this] { return wheel->intSpin == SpinerBih::kStopped; }), 0);
    engine::RectTransform* prize = nullptr;
    for (const auto& cell : wheel->listRect)
        if (cell->anchoredPosition.x < 0 && (!prize || cell->anchoredPosition.x > prize->anchoredPosition.x))
            prize = cell.Get();
    ASSERT_TRUE(prize);
    const int price = prize->GetComponent<SpineCellPrice>()->GetPrice();
    EXPECT_EQ(wheel->price, price) << "known as the race ends";

    // The cells start 200 apart, one under the pointer, and the race carries them 24780 (180 past
    // a whole number of cells): the prize stands 20 short of the pointer, which it creeps in 5
    // frames, the button reading "Collect" from the frame after.
    EXPECT_FLOAT_EQ(prize->anchoredPosition.x, -20);
    EXPECT_EQ(Label(), "Spin");
    ASSERT_EQ(FramesUntil([] { return Label() == "Collect"; }), 6);
    EXPECT_GE(prize->anchoredPosition.x, 0);
    EXPECT_LT(prize->anchoredPosition.x, 5);
    EXPECT_EQ(wheel->price, price);
    EXPECT_EQ(Label(), "Collect") << "the key itself: the texts are not loaded";
    EXPECT_EQ(Sprite(), "wheel_collect");
    const std::vector<std::string> sounds = testing_support::OneShotNames();
    EXPECT_EQ(sounds.back(), "chest");
    // The pointer ticks on each cell that wraps round, with either of its two clips.
    EXPECT_GT(std::count(sounds.begin(), sounds.end(), "tick 1"), 0);
    EXPECT_GT(std::count(sounds.begin(), sounds.end(), "tick 2"), 0);
}

TEST_F(PrizeWheelTest, CollectingPaysOneCoinAFrameThenTheNextPressCloses) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(SpinToStop());
    const int price = wheel->price;
    ASSERT_GT(price, 0);
    ASSERT_TRUE(engine::UI::Click("Canvas/Spinner/Panel/Spin"));
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 1);
    EXPECT_FALSE(CanSpin());
    engine->StepFrames(price - 1);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), price);
    EXPECT_FALSE(CanSpin());
    engine->StepFrames(1);
    EXPECT_TRUE(CanSpin());
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), price);
    EXPECT_EQ(Label(), "Continue");
    EXPECT_EQ(Sprite(), "wheel_continue");
    EXPECT_TRUE(log->Contains("Continue False"));

    ASSERT_TRUE(engine::UI::Click("Canvas/Spinner/Panel/Spin"));
    EXPECT_FALSE(CanSpin());
    ASSERT_EQ(FramesUntil([] { return !GameObject::Find("Canvas/Spinner/Panel"); }), 40);
    EXPECT_TRUE(GameObject::Find("Canvas/Play"));
    engine->StepFrames(1);
    EXPECT_TRUE(GameObject::Find("Canvas/PrizeWheel"));
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), price);
}

TEST_F(PrizeWheelTest, PressesWhileRacingAreIgnoredAndAPressWhileCreepingCollectsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(engine::UI::Click("Canvas/Spinner/Panel/Spin"));
    engine->StepFrames(100);
    wheel->PressButton();
    EXPECT_EQ(wheel->intSpin, SpinerBih::kRacing);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 0);
    ASSERT_GE(FramesUntil([this] { return wheel->intSpin == SpinerBih::kStopped; }), 0);
    const std::vector<float> before = CellXs();
    wheel->PressButton();  // on the frame after the race: this spin's prize, never the last one's
    EXPECT_EQ(wheel->intSpin, SpinerBih::kCollected);
    EXPECT_GT(wheel->price, 0);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 1);
    engine->StepFrames(1);
    EXPECT_NE(CellXs(), before) << "the strip creeps on";
}

// The free spin that each daily grant arms is taken by one press; without it the lock panel shows.
TEST_F(PrizeWheelTest, ADailyGrantArmsOneFreeSpin) {
    auto* button = engine::UI::FindButton("Canvas/PrizeWheel");
    ASSERT_TRUE(button);
    button->interactable = true;  // as when a rewarded video is ready
    ASSERT_TRUE(engine::UI::Click("Canvas/PrizeWheel"));
    EXPECT_TRUE(GameObject::Find("Canvas/PrizeWheelLock"));
    EXPECT_FALSE(GameObject::Find("Canvas/Spinner/Panel"));
    ASSERT_TRUE(engine::UI::Click("Canvas/PrizeWheelLock/Close"));

    ShopAssets::DailyBonusCoins()->PurchaseItem();
    EXPECT_TRUE(KeystashHelper::GetBool(ButtonSpinnerShow::SPINNER_ACTIVE));
    ASSERT_TRUE(engine::UI::Click("Canvas/PrizeWheel"));
    EXPECT_FALSE(KeystashHelper::GetBool(ButtonSpinnerShow::SPINNER_ACTIVE));
    EXPECT_TRUE(GameObject::Find("Canvas/Spinner/Panel"));
    EXPECT_FALSE(GameObject::Find("Canvas/PrizeWheelLock"));
}

}  // namespace
