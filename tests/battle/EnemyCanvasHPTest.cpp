/*
 * Checks the health bar over an enemy ship by stepping fixed frames and reading the fill image's
 * alpha, colour and fill amount. The fixture attaches the image and runs one frame before a test
 * calls ShowHP. The tests then follow the bar through fade-in, hold and fade-out, with a pause in
 * between, and through the case of an empty ship.
 */
#include <gtest/gtest.h>

#include "battle/EnemyCanvasHP.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

// At 60 frames a second this is about 0.37 seconds, enough for one whole fade in either direction.
constexpr int kFadeFrames = 22;
constexpr double kFrame = 1.0 / 60.0;

class EnemyCanvasHPTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        engine::GameObject* canvas = engine::GameObject::Create("CanvasHP");
        bar = canvas->AddComponent<EnemyCanvasHP>();
        bar->imScale = engine::GameObject::Create("Fill", &canvas->transform())->AddComponent<engine::Image>();
        engine->StepFrames(1);
    }

    float Alpha() const { return bar->imScale->color.a; }

    EnemyCanvasHP* bar = nullptr;
};

TEST_F(EnemyCanvasHPTest, HitFadesInHoldsForMaxTimeOfGameTimeAndFadesOut) {
    ASSERT_EQ(Alpha(), 0) << "hidden until the first hit";
    bar->ShowHP(0.5f);
    EXPECT_FLOAT_EQ(bar->imScale->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(bar->imScale->color.r, 0.5f);
    EXPECT_FLOAT_EQ(bar->imScale->color.g, 0.5f);

    engine->StepFrames(kFadeFrames, kFrame);
    EXPECT_EQ(Alpha(), 1);
    // Stops 0.2 seconds short of the hold's end. The 120 paused frames must not use up that rest;
    // the 0.3 seconds after the pause do.
    engine->StepSeconds(bar->maxTime - 0.2, kFrame);
    engine::Time::SetTimeScale(0);
    engine->StepFrames(120, kFrame);
    EXPECT_TRUE(bar->IsShowing()) << "a pause holds the bar";
    EXPECT_EQ(Alpha(), 1);

    engine::Time::SetTimeScale(1);
    engine->StepSeconds(0.3, kFrame);
    engine->StepFrames(kFadeFrames, kFrame);
    EXPECT_FALSE(bar->IsShowing());
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(EnemyCanvasHPTest, BarThatShowedAnEmptyShipStaysAsItIs) {
    bar->ShowHP(0);
    // Two fades and one spare frame, 45 in all, leave no room for a hold.
    engine->StepFrames(2 * kFadeFrames + 1, kFrame);
    EXPECT_FALSE(bar->IsShowing()) << "an empty ship's bar fades out without a hold";

    bar->ShowHP(0.8f);
    EXPECT_FLOAT_EQ(bar->imScale->fillAmount, 0);
    EXPECT_FALSE(bar->IsShowing());
}

}  // namespace
