/*
 * Checks what the daily bonus shows: the remaining time and release date as text, the button that
 * pays out owed coins, and the label with the amount. The two Format functions are tested as plain
 * functions without an engine. The component tests build each object with waking deferred, because
 * the views need their bonus or item in place when they wake. Payout tests follow coins from
 * PurchaseItem, which makes them owed, through a click and the frames after it, into
 * MoneyBehaviour's total.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "foundation/LocalizatorTestFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "shell/ApplyDailyBonus.h"
#include "shell/BonusReleaseDateView.h"
#include "shell/BonusRemainTimeView.h"
#include "shell/ItemConsumableShop.h"
#include "shell/MoneyBehaviour.h"
#include "shell/SubscribableBonusItem.h"
#include "shell/ViewDailyBonusMoney.h"
#include "support/EngineFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using ZevaZoz::ShopData::ItemConsumableShop;

TEST(BonusRemainTimeViewFormat, ShowsDaysThenTheHoursMinutesAndSecondsEachWithItsSign) {
    struct Case {
        AbstractBonusItem::TimeSpan span;
        const char* text;
    };
    const Case cases[] = {
        {std::chrono::days{29} + 23h + 59min + 58s, "29d 23h 59m 58s"},
        {0ms, "00d 00h 00m 00s"},
        {1999ms, "00d 00h 00m 01s"},
        {-5s, "00d 00h 00m -05s"},
        {-1ms, "00d 00h 00m 00s"},
        {-(std::chrono::days{1} + 2h + 3min + 4s), "-01d -02h -03m -04s"},
        {std::chrono::days{123} + 4h, "123d 04h 00m 00s"},
        {-std::chrono::days{738000}, "-738000d 00h 00m 00s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BonusRemainTimeView::Format(c.span), c.text) << c.span.count() << " ms";
}

TEST(BonusReleaseDateViewFormat, ShowsMonthDayYearAndTimeToTheSecond) {
    using date::year;
    struct Case {
        DateTime date;
        const char* text;
    };
    const Case cases[] = {
        {date::sys_days{year{2021} / 3 / 7} + 9h + 5min, "03/07/2021 09:05:00"},
        {date::sys_days{year{2020} / 12 / 31} + 18h + 59s + 999ms, "12/31/2020 18:00:59"},
        {DateTimeMinValue, "01/01/0001 00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(BonusReleaseDateView::Format(c.date), c.text);
}

// Components made as a scene builder makes them: fields set before they wake.
class DailyBonusViewsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        coins->valueConsumable = 100;
    }

    template <class T, class Set>
    static T* Create(Set set) {
        engine::World::Get().BeginDeferAwake();
        auto* object = GameObject::Create("Bonus");
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Text>();
        auto* component = object->AddComponent<T>();
        set(*component, *object);
        engine::World::Get().EndDeferAwake();
        return component;
    }

    ApplyDailyBonus* CollectButton() {
        return Create<ApplyDailyBonus>([this](ApplyDailyBonus& collect, GameObject& object) {
            collect.itemConsumableShop = coins;
            // The button sits on the same object, so hiding that object ends the payout and the
            // clicks together.
            collect.button = object.AddComponent<engine::Button>();
        });
    }

    std::shared_ptr<ItemConsumableShop> coins = std::make_shared<ItemConsumableShop>();
};

// Hidden halfway through its payout, the button leaves the rest owed; a tap pays one grant's
// amount at the most, and what it leaves owed is paid by the next tap.
TEST_F(DailyBonusViewsTest, APayoutCutShortLeavesTheRestOwedAndATapPaysOneGrant) {
    ApplyDailyBonus* collect = CollectButton();
    GameObject& object = collect->gameObject();
    coins->PurchaseItem();
    ASSERT_TRUE(engine::UI::Click("Bonus"));
    EXPECT_FALSE(engine::UI::Click("Bonus")) << "not clickable while paying";
    engine->StepFrames(39);
    // 40 coins after the click and 39 frames fits one coin paid with the click and one in each
    // frame.
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 40);
    object.SetActive(false);
    engine->StepFrames(10);
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 40);
    EXPECT_EQ(coins->Owed(), 60);

    struct Tap {
        int money, owed;
    };
    object.SetActive(true);
    // The 60 still owed and this 100 make 160. The first tap pays 100 of it, bringing 40 to 140
    // and leaving 60; the second pays those 60 and reaches 200.
    coins->PurchaseItem();  // a grant while it shows adds its amount
    for (const Tap& tap : {Tap{140, 60}, Tap{200, 0}}) {
        // A finished payout hides the object, so it must be shown again before the second tap.
        object.SetActive(true);
        ASSERT_TRUE(engine::UI::Click("Bonus"));
        // More frames than the 100 coins of one grant need, so a payout that went beyond its limit
        // would show in the total.
        engine->StepFrames(200);
        EXPECT_EQ(MoneyBehaviour::MoneyAmount(), tap.money);
        EXPECT_FALSE(object.activeSelf());
        EXPECT_EQ(coins->Owed(), tap.owed);
    }
}

TEST_F(DailyBonusViewsTest, NothingOwedHidesTheButtonAtOnce) {
    ApplyDailyBonus* collect = CollectButton();
    coins->valueConsumable = 0;
    // With a value of 0 the grant leaves nothing to pay, and the tap hides the object without a
    // frame passing.
    coins->PurchaseItem();
    ASSERT_TRUE(engine::UI::Click("Bonus"));
    EXPECT_FALSE(collect->gameObject().activeSelf());
    EXPECT_EQ(MoneyBehaviour::MoneyAmount(), 0);
}

TEST_F(DailyBonusViewsTest, TheDateViewWritesEachChangeAndKeepsItsTextWhenTheDateCannotBeRead) {
    auto bonus = std::make_shared<ZevaZoz::DailyBonusManager::SubscribableBonusItem>();
    bonus->shopData = std::make_shared<ZevaZoz::ShopData::ItemShop>();
    bonus->shopData->id = "item";
    // Written to the field directly, which announces no change, so the view stays empty although a
    // readable date is there.
    bonus->releaseDateString = "12/31/2020 18:00";
    auto* view =
        Create<BonusReleaseDateView>([&](BonusReleaseDateView& v, GameObject&) { v.abstractBonus = bonus; });
    auto* text = view->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "") << "nothing before the first change";
    bonus->SetReleaseDateString("03/07/2021 09:05");
    EXPECT_EQ(text->text, "03/07/2021 09:05:00");
    // The form does not match, so reading the date throws. The exception ends up in the log and
    // the text is left as it was.
    bonus->SetReleaseDateString("2021-03-08");
    EXPECT_EQ(text->text, "03/07/2021 09:05:00");
    EXPECT_TRUE(log->Contains(engine::LogType::Exception,
                              "The date \"2021-03-08\" is not in the form MM/dd/yyyy HH:mm"));
}

class DailyBonusMoneyTest : public localizator_test::LocalizatorTest {};

// An empty key gives a plus sign and the amount. A key gives its sentence with {0} replaced by the
// amount, so a sentence without {0} shows no number at all.
TEST_F(DailyBonusMoneyTest, TheAmountShowsPlainOrInItsLocalizedSentence) {
    WriteTable("loc", Table("<Line text=\"gift\"><en>Collect {0} coins</en></Line>"
                            "<Line text=\"plain\"><en>Daily bonus</en></Line>"));
    localizator_test::LocalizatorTest::UseLanguages({"EN"}, {"EN"}, engine::SystemLanguage::English);
    Localizator::Init();
    auto coins = std::make_shared<ItemConsumableShop>();
    coins->valueConsumable = 100;
    // The first pair spells out its type, and the braces after it are converted to that same type.
    for (const auto& [key, shown] :
         {std::pair{"", "+100"}, {"gift", "Collect 100 coins"}, {"plain", "Daily bonus"}}) {
        engine::World::Get().BeginDeferAwake();
        auto* object = GameObject::Create("Amount");
        auto* text = object->AddComponent<engine::Text>();
        auto* money = object->AddComponent<ViewDailyBonusMoney>();
        money->itemConsumableShop = coins;
        money->keyLocalize = key;
        engine::World::Get().EndDeferAwake();
        EXPECT_EQ(text->text, shown) << key;
    }
}

}  // namespace
