/*
 * Checks the small moving parts of the interface: the money text's blink, the loading label's
 * dots, two rotators and the pause button. The tests step the engine by hand and compare text,
 * scale, colour or angle after known numbers of frames. The blink counts frames and runs even at
 * time scale zero, while the label and the rotators stop there. The flag that says a blink is
 * running is shared, so several tests end a blink early and check that the next one can start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/BlinkTextBehaviour.h"
#include "foundation/CallPause.h"
#include "foundation/LoadingIndicator.h"
#include "foundation/NULoadingLabel.h"
#include "foundation/NURotator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "shell/MoneyBehaviour.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Time;

class IndicatorsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

// The money text of a wallet with no coins, and its blink.
class BlinkTest : public IndicatorsTest {
protected:
    void SetUp() override {
        IndicatorsTest::SetUp();
        wallet = GameObject::Create("Money");
        text = NewText();
        blink = wallet->AddComponent<BlinkTextBehaviour>();
        blink->textMoney = text;
        engine->Step(0.1);  // it listens from its first frame
    }
    engine::Text* NewText() {
        auto* t = GameObject::Create("Amount", &wallet->transform())->AddComponent<engine::Text>();
        t->color = engine::Color::White();
        return t;
    }
    // The wallet is empty, so a price of 100 is refused, and the refusal is what starts the blink.
    static void Refuse() { MoneyBehaviour::CheckAndBuy(100); }
    // How far the text is into its blink, from its scale (1 → 1.3).
    float Progress() const { return (text->transform().localScale().x - 1) / 0.3f; }

    GameObject* wallet = nullptr;
    engine::Text* text = nullptr;
    BlinkTextBehaviour* blink = nullptr;
};

TEST_F(BlinkTest, ARefusalGrowsAndReddensTheTextFrameByFrameAndBackEvenAtTimeScaleZero) {
    Time::SetTimeScale(0);
    Refuse();
    // Entry 0 is taken before any step, so entry n is the progress after n frames.
    std::vector<float> frames{Progress()};
    // The cap of 40 ends the loop if the flag is never cleared.
    while (BlinkTextBehaviour::S().isCorout && frames.size() < 40) {
        engine->Step(1.0 / 60);
        frames.push_back(Progress());
    }
    // The starting entry, ten frames up and ten down make 21; up to two more are allowed until the
    // flag clears.
    ASSERT_GE(frames.size(), 21u);
    EXPECT_LE(frames.size(), 23u);
    // Up by a tenth a frame: entry 3 is 0.3, a scale of 1.09, and entry 10 is 1, a scale of 1.3.
    // The next loop comes down again, with entry 13 at 0.7.
    for (int i = 0; i <= 10; ++i) EXPECT_NEAR(frames[static_cast<std::size_t>(i)], i / 10.0f, 1e-4f) << i;
    for (int i = 1; i <= 9; ++i)
        EXPECT_NEAR(frames[static_cast<std::size_t>(10 + i)], 1 - i / 10.0f, 1e-4f) << i;
    EXPECT_EQ(text->color, engine::Color::White());
    EXPECT_EQ(text->transform().localScale(), engine::Vector3::One());
}

TEST_F(BlinkTest, TheTextIsFullRedAtItsLargestAndASecondRefusalDuringTheBlinkIsIgnored) {
    Refuse();
    engine->StepFrames(5);
    Refuse();
    // Ten frames after the first refusal the text has to be at its largest; had the second one
    // restarted the blink, it would be only half way.
    engine->StepFrames(5);
    EXPECT_NEAR(Progress(), 1, 1e-4f);
    EXPECT_EQ(text->color, engine::Color::Red());
    // That makes 25 frames, past the end of one blink, while a second one queued behind it would
    // still be running.
    engine->StepFrames(15);
    EXPECT_FALSE(BlinkTextBehaviour::S().isCorout);
    EXPECT_NEAR(Progress(), 0, 1e-4f);  // one blink, not two
}

TEST_F(BlinkTest, AMoneyTextDestroyedMidBlinkDoesNotBlockLaterBlinks) {
    Refuse();
    engine->StepFrames(3);
    // The blink loses its text while the shared flag is set. If the flag stayed set, later
    // refusals would be taken for ones during a blink and ignored.
    engine::Destroy(&text->gameObject());
    engine->StepFrames(2);
    EXPECT_FALSE(BlinkTextBehaviour::S().isCorout);
    // The same blinker gets a new text; three frames should bring it to about 0.3, well over the
    // 0.2 asked for.
    blink->textMoney = text = NewText();
    Refuse();
    engine->StepFrames(3);
    EXPECT_GT(Progress(), 0.2f);
}

TEST_F(BlinkTest, ABlinkerDisabledMidBlinkRestoresItsTextAndLetsOthersBlink) {
    Refuse();
    engine->StepFrames(4);
    // No frame is stepped before the checks, so disabling must itself clear the flag and restore
    // the colour.
    wallet->SetActive(false);
    EXPECT_FALSE(BlinkTextBehaviour::S().isCorout);
    EXPECT_EQ(text->color, engine::Color::White());
    wallet->SetActive(true);
    Refuse();
    engine->StepFrames(3);
    EXPECT_GT(Progress(), 0.2f);

    // Destroyed three frames into the second blink, which must free the flag just as disabling
    // did.
    engine::Destroy(wallet);
    engine->StepFrames(1);
    EXPECT_FALSE(BlinkTextBehaviour::S().isCorout);
}

TEST_F(IndicatorsTest, ALoadingLabelRunsItsDotsAStepALittleOverAnIntervalApart) {
    auto* text = GameObject::Create("Wait")->AddComponent<engine::Text>();
    text->text = "Loading";
    text->gameObject().AddComponent<NULoadingLabel>();
    std::vector<std::pair<int, std::string>> steps{{0, "Loading"}};  // frame, text
    // With the first change on frame 2 and 21 frames, or 0.35 s, between changes, they fall on
    // frames 2, 23, 44, 65 and 86. The next would be on 107, so 90 frames give five changes and
    // the starting entry.
    for (int frame = 1; frame <= 90; ++frame) {
        engine->Step(1.0 / 60);
        if (steps.back().second != text->text) steps.push_back({frame, text->text});
    }
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[1],
              (std::pair<int, std::string>{2, "Loading."}));  // the first step comes on the second frame
    EXPECT_EQ(steps[2].second, "Loading..");
    EXPECT_EQ(steps[3].second, "Loading...");
    EXPECT_EQ(steps[4].second, "Loading");
    EXPECT_EQ(steps[5].second, "Loading.");
    for (std::size_t i = 2; i < steps.size(); ++i) EXPECT_EQ(steps[i].first - steps[i - 1].first, 21) << i;

    // It stands still while the game is paused, and while its text is hidden.
    Time::SetTimeScale(0);
    const std::string now = text->text;
    engine->StepSeconds(2);
    EXPECT_EQ(text->text, now);
    Time::SetTimeScale(1);
    // Time runs again here, so the hidden text is the one thing left to hold the dots still.
    text->SetEnabled(false);
    engine->StepSeconds(2);
    EXPECT_EQ(text->text, now);
}

TEST_F(IndicatorsTest, TheRotatorsTurnWithGameTimeAndStandStillAtTimeScaleZero) {
    auto* spinner = GameObject::Create("Spinner")->AddComponent<LoadingIndicator>();
    spinner->speed = -90;
    auto* wheel = GameObject::Create("Wheel")->AddComponent<NURotator>();
    wheel->SpeedVector = {0, 0, 45};
    engine->StepSeconds(1, 0.25);
    // Angles read back between 0 and 360, so a turn of -90 degrees in one second shows as 270.
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 270, 1e-2f);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 45, 1e-2f);
    Time::SetTimeScale(0);
    engine->StepSeconds(1, 0.25);
    EXPECT_NEAR(spinner->transform().localEulerAngles().z, 270, 1e-2f);
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 45, 1e-2f);
}

TEST_F(IndicatorsTest, APauseButtonRaisesThePauseEventAndDropsItsListenersWhenDestroyed) {
    GameObject* pause = GameObject::Create("Pause");
    auto* button = pause->AddComponent<engine::Button>();
    pause->AddComponent<CallPause>();
    int pauses = 0;
    CallPause::S().OnPause.Subscribe([&] { ++pauses; });
    engine->Step(0.1);
    ASSERT_TRUE(engine::UI::Click("Pause"));
    EXPECT_EQ(pauses, 1);
    // The component alone is removed; the button stays, so that its listeners can still be
    // counted.
    engine::Destroy(pause->GetComponent<CallPause>());
    engine->Step(0.1);
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
}

}  // namespace
