/*
 * Checks the wallet's arithmetic, its limits, and what it announces when coins are added or paid.
 * Both events go into one list of strings, so a comparison covers their order too: the new amount
 * comes first, then the status.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/store/PlayerPrefs.h"
#include "shell/MoneyBehaviour.h"
#include "support/EngineFixture.h"

namespace {

class MoneyBehaviourTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        MoneyBehaviour::S().OnNewMoneyAmount.Subscribe([this](int amount, bool animate) {
            events.push_back("amount " + std::to_string(amount) + (animate ? " animated" : " at once"));
        });
        MoneyBehaviour::S().OnMoneyTransationStatus.Subscribe(
            [this](bool ok) { events.push_back(ok ? "status true" : "status false"); });
    }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// The sign is dropped: adding 30 and then -20 gives 50, not 10.
TEST_F(MoneyBehaviourTest, AddingTakesTheMagnitudeAndAnnouncesTheSavedAmount) {
    MoneyBehaviour::AddMoney(30);
    MoneyBehaviour::AddMoney(-20);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 50);
    EXPECT_EQ(events, (Events{"amount 30 animated", "status true", "amount 50 animated", "status true"}));

    StartEngine();  // saved at once
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 50);
}

TEST_F(MoneyBehaviourTest, PaymentUpToTheWalletIsAcceptedAndABiggerOneRefused) {
    struct Case {
        int wallet;
        int price;
        bool animate;
        bool accepted;
        int after;
        Events events;
    };
    // Prices count by magnitude as well, so -30 takes 30 from 100 and leaves 70. A price equal to
    // the wallet is accepted and leaves 0. A refusal sends only the false status, with no amount,
    // because the wallet has not changed.
    const Case cases[] = {
        {100, 100, true, true, 0, {"amount 0 animated", "status true"}},
        {100, -30, false, true, 70, {"amount 70 at once", "status true"}},
        {99, 100, true, false, 99, {"status false"}},
        {INT_MAX, INT_MIN, true, false, INT_MAX, {"status false"}},  // |INT_MIN| is more than any wallet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        MoneyBehaviour::MoneyAmount(c.wallet);
        EXPECT_TRUE(events.empty());  // the plain write announces nothing
        EXPECT_EQ(MoneyBehaviour::CheckAndBuy(c.price, c.animate), c.accepted);
        EXPECT_EQ(MoneyBehaviour::MoneyAmount(), c.after);
        EXPECT_EQ(events, c.events);
        // The list must be empty before the next case, which first checks that its own plain write
        // adds nothing.
        events.clear();
    }
}

// Leaving out the second argument means an animated payment.
TEST_F(MoneyBehaviourTest, PriceAloneAnimates) {
    MoneyBehaviour::MoneyAmount(10);
    EXPECT_TRUE(MoneyBehaviour::CheckAndBuy(4));
    EXPECT_EQ(events, (Events{"amount 6 animated", "status true"}));
}

TEST_F(MoneyBehaviourTest, AddingSaturatesAtTheLargestAmount) {
    // Only 5 more coins fit, and the magnitude of INT_MIN is itself one more than an int can hold,
    // so the sum has to be capped rather than computed in int.
    MoneyBehaviour::MoneyAmount(INT_MAX - 5);
    MoneyBehaviour::AddMoney(INT_MIN);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), INT_MAX);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("MoneyAmount"), INT_MAX);
}

}  // namespace
