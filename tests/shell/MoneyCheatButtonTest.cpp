/*
 * Types text into the cheat field, presses the button and checks the wallet, then checks that the
 * label follows the wallet through gains and payments made elsewhere. The wallet is set to 10
 * before the component exists, and one frame is stepped so that it has started before a test
 * presses the button.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "shell/CheatMoneyButton.h"
#include "shell/MoneyBehaviour.h"
#include "support/EngineFixture.h"

namespace {

class MoneyCheatButtonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        MoneyBehaviour::MoneyAmount(10);
        field = engine::GameObject::Create("Field")->AddComponent<engine::InputField>();
        label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        auto* object = engine::GameObject::Create("CheatMoney");
        button = object->AddComponent<engine::Button>();
        auto* cheat = object->AddComponent<CheatMoneyButton>();
        cheat->inputFieldMoney = field;
        cheat->moneyAmount = label;
        engine->StepFrames(1);
    }

    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(MoneyCheatButtonTest, AddsTheTypedAmountSaturatedAndIgnoresOtherText) {
    struct Case {
        const char* text;
        int wallet;
    };
    // Spaces around the number are accepted and a minus sign is dropped, so "-5" turns 10 into 15.
    // Numbers too large for an int still count and fill the wallet to INT_MAX. Text that is not
    // entirely a whole number, such as "12abc" or "1.5", adds nothing.
    const Case cases[] = {
        {"25", 35},
        {" +25 ", 35},
        {"-5", 15},
        {"-2147483648", INT_MAX},
        {"2147483647", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MAX},
        {"abc", 10},
        {"12abc", 10},
        {"1.5", 10},
        {"-", 10},
        {"", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cases do not add up: each starts again from 10.
        MoneyBehaviour::MoneyAmount(10);
        field->SetText(c.text);
        ASSERT_TRUE(button->Press());
        EXPECT_EQ(MoneyBehaviour::MoneyAmount(), c.wallet);
    }
}

TEST_F(MoneyCheatButtonTest, LabelShowsTheWalletFromTheStartAndAfterEveryChange) {
    // Nothing has changed the wallet since the component was created, so this text comes from its
    // start and not from an event.
    EXPECT_EQ(label->text, "10");
    MoneyBehaviour::AddMoney(5);
    EXPECT_EQ(label->text, "15");
    MoneyBehaviour::CheckAndBuy(15, false);
    EXPECT_EQ(label->text, "0");
}

}  // namespace
