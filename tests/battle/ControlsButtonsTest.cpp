/*
 * Drives the battle's on-screen buttons through events and presses, then reads back image flags,
 * fill amounts, scales and active states. The fixture starts the engine before a test body runs;
 * the tests then build the objects they need, step a frame so the new components can start, and
 * only then raise events or click. The events hang on objects reached through S(), so the sender
 * needs no pointer to the button it affects.
 */
#include <gtest/gtest.h>

#include "battle/ButtonEventControl.h"
#include "battle/ButtonFirePush.h"
#include "battle/ButtonFireStatus.h"
#include "battle/ButtonMoveStop.h"
#include "battle/DetectorTarget.h"
#include "battle/MoveButtonsController.h"
#include "battle/SailController.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

class ControlsButtonsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    // The fire button as the battle screen has it: pushing, showing the reload, a back image.
    void MakeFireButton() {
        fireObject = engine::GameObject::Create("ButtonFire");
        fireButton = fireObject->AddComponent<engine::Button>();
        fireImage = fireObject->AddComponent<engine::Image>();
        fireObject->AddComponent<ButtonFirePush>();
        fireStatus = fireObject->AddComponent<ButtonFireStatus>();
        fireBack = engine::GameObject::Create("Back", &fireObject->transform())->AddComponent<engine::Image>();
        // Gives the new components a frame to start before a test raises events at them; callers
        // raise right after this returns.
        engine->Step(1.0 / 60);
    }

    static engine::GameObject* MoveButton(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::Button>();
        object->AddComponent<ButtonMoveStop>();
        return object;
    }

    // Passes on what Press reports, so a caller can tell an accepted click from a refused one. The
    // object must carry a Button, because the looked-up pointer is used unchecked.
    static bool Click(engine::GameObject* object) { return object->GetComponent<engine::Button>()->Press(); }

    // These stay null until MakeFireButton has run.
    engine::GameObject* fireObject = nullptr;
    engine::Button* fireButton = nullptr;
    engine::Image* fireImage = nullptr;
    engine::Image* fireBack = nullptr;
    ButtonFireStatus* fireStatus = nullptr;
};

TEST_F(ControlsButtonsTest, FireButtonIsDrawnOnlyWhileATargetIsInReach) {
    MakeFireButton();
    EXPECT_FALSE(fireImage->enabled());
    EXPECT_FALSE(fireBack->enabled());

    engine::GameObject* enemy = engine::GameObject::Create("Enemy");
    DetectorTarget::S().OnEnemyNearEnough.Raise(enemy);
    EXPECT_TRUE(fireImage->enabled());
    EXPECT_TRUE(fireBack->enabled());

    // A null enemy is the message that nothing is in reach, so the same event both shows and hides
    // the button.
    DetectorTarget::S().OnEnemyNearEnough.Raise(nullptr);
    EXPECT_FALSE(fireImage->enabled());
    EXPECT_FALSE(fireBack->enabled());
}

TEST_F(ControlsButtonsTest, FireButtonFillsWithTheReloadAndFiresOnlyWhenLoaded) {
    MakeFireButton();
    int volleys = 0;
    ButtonFirePush::S().FireAction.Subscribe([&] { ++volleys; });
    struct Case {
        float reload;
        float fill;
        bool loaded;
    };
    // The fill is 1 minus the reload: 0.25 left gives 0.75. Even 0.001 left refuses the press,
    // while zero or less accepts it. The last row shows that an overshoot is not clamped: -0.02
    // gives 1.02.
    const Case cases[] = {{1, 0, false}, {0.25f, 0.75f, false}, {0.001f, 0.999f, false}, {0, 1, true}, {-0.02f, 1.02f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reload " << c.reload);
        ButtonFireStatus::S().FireButtonStatus.Raise(c.reload);
        EXPECT_FLOAT_EQ(fireImage->fillAmount, c.fill);
        // The counter runs on through the cases, so the check compares the difference made by one
        // press.
        const int before = volleys;
        EXPECT_EQ(fireButton->Press(), c.loaded);
        EXPECT_EQ(volleys - before, c.loaded ? 1 : 0);
    }
}

TEST_F(ControlsButtonsTest, ARemovedFireButtonStopsListening) {
    MakeFireButton();
    engine::Destroy(fireObject);
    // The frame lets the removal be carried out before the handler lists are read.
    engine->Step(1.0 / 60);
    EXPECT_FALSE(ButtonFireStatus::S().FireButtonStatus.HasHandlers());
    EXPECT_FALSE(DetectorTarget::S().OnEnemyNearEnough.HasHandlers());
}

// The sails start set, so the anchor button shows; each click orders the sails and swaps them.
TEST_F(ControlsButtonsTest, SailAndAnchorButtonsSwapWithTheSailOrder) {
    engine::GameObject* sail = MoveButton("ButtonSail");
    engine::GameObject* anchor = MoveButton("ButtonAnchor");
    auto* swap = engine::GameObject::Create("MoveButtons")->AddComponent<MoveButtonsController>();
    // Both references are set before the first step, so they are in place when the controller
    // first runs.
    swap->buttonSail = sail;
    swap->buttonAnchor = anchor;
    auto* sails = engine::GameObject::Create("Ship")->AddComponent<SailController>();
    engine->Step(1.0 / 60);
    EXPECT_TRUE(anchor->activeSelf());
    EXPECT_FALSE(sail->activeSelf());

    struct Order {
        engine::GameObject* button;
        bool sailShows;
    };
    // Begins with the anchor because it is the button showing at the start; after that, each row
    // clicks the button the previous row revealed.
    const Order orders[] = {{anchor, true}, {sail, false}, {anchor, true}};
    for (const Order& c : orders) {
        SCOPED_TRACE(c.button->name());
        ASSERT_TRUE(Click(c.button));
        EXPECT_EQ(sail->activeSelf(), c.sailShows);
        EXPECT_EQ(anchor->activeSelf(), !c.sailShows);
        EXPECT_EQ(sails->isSailsOpen, !c.sailShows);
        engine->Step(1.0 / 60);
    }
}

TEST_F(ControlsButtonsTest, PressedButtonTakesThePressedScaleUntilReleased) {
    engine::GameObject* object = engine::GameObject::Create("Button");
    object->transform().SetLocalScale({2, 2, 1});
    auto* feedback = object->AddComponent<ButtonEventControl>();
    feedback->pressedScale = {1.8f, 1.8f, 1};
    feedback->OnPress();
    EXPECT_EQ(object->transform().localScale(), engine::Vector3(1.8f, 1.8f, 1));
    // No frame passes between the calls, so the scale changes inside them. Release must bring back
    // the object's own scale of 2, not a scale of 1.
    feedback->OnRelease();
    EXPECT_EQ(object->transform().localScale(), engine::Vector3(2, 2, 1));
}

}  // namespace
