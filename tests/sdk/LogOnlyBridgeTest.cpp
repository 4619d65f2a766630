#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/LogOnlyBridge.h"
#include "sdk/MockBridge.h"
#include "support/EngineFixture.h"

namespace {

using Metrova::INativeBridge;
using Metrova::StringDictionary;
using Strings = std::vector<std::string>;

// The same calls on every log-only bridge, in this order.
void CallEverything(INativeBridge& bridge) {
    const StringDictionary data{{"a", "1"}};
    bridge.StartApp();
    bridge.StartScene(3, "menu");
    bridge.LootConsume("coins", 5, "shop");
    bridge.InappPurchaseRestored(true);
    bridge.LogEvent("plain");
    bridge.LogEvent("custom", data);
    bridge.LogTimedEvent("timed");
    bridge.LogTimedEvent("timed", data);
    bridge.EndTimedEvent("timed");
    bridge.SetCustomData(data);
    bridge.KPlogRevenue("gems", 0.99f, 2);
    bridge.KPlogRevenueWithData("gems", 1.0f, 1, "t", "r", "d");
}

class LogOnlyBridgeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    Strings Lines() const {
        Strings texts;
        for (const auto& line : log->lines()) texts.push_back(line.text);
        return texts;
    }
};

TEST_F(LogOnlyBridgeTest, EachPlatformWritesItsOwnLinesWhileInDebugMode) {
    struct Case {
        const char* platform;
        std::function<std::unique_ptr<INativeBridge>()> make;
        Strings lines;
    };
    const std::vector<Case> cases = {
        {"macOS",
         [] { return std::make_unique<Metrova::MacBridge>(); },
         {"Call macOS. StartApp", "Call macOS. StartScene with ID: 3 and name: menu",
          "Call macOS. LootConsume. name: coins volume: 5", "Call macOS. InappPurchaseRestored. result: True",
          R"(Call macOS. _KPcustom. name: custom data: {"a":"1"})", "Call macOS. KPlogRevenue. ",
          "Call macOS. KPlogRevenueWithData. "}},
        {"UWP",
         [] { return std::make_unique<Metrova::UWPBridge>(); },
         {"Metrova: Call UWP. StartApp", "Metrova: Call UWP. StartScene with ID: 3 and name: menu",
          "Metrova: Call UWP. LootConsume. name: coins volume: 5",
          "Metrova: Call UWP. InappPurchaseRestored. result: True",
          "Metrova: Call UWP. LogEvent. name: plain",
          "Metrova: Call UWP. LogEvent. name: custom data: Metrova.StringDictionary",
          "Metrova: Call UWP. LogTimedEvent. name: timed",
          "Metrova: Call UWP. LogTimedEvent. name: timed data: Metrova.StringDictionary",
          "Metrova: Call UWP. EndTimedEvent. name: timed",
          "Metrova: Call UWP. SetCustomData. data: Metrova.StringDictionary",
          "Metrova: Call UWP. KPlogRevenue.", "Metrova: Call UWP. KPlogRevenueWithData."}},
        {"iOS",
         [] { return std::make_unique<Metrova::iOSBridge>(); },
         {"Metrova: Call iOS. StartApp", "Metrova: Call iOS. StartScene with ID: 3 and name: menu",
          "Metrova: Call iOS. LootConsume. name: coins volume: 5",
          "Metrova: Call iOS. InappPurchaseRestored. result: True",
          "Metrova: Call iOS. LogEvent. name: plain",
          R"(Metrova: Call iOS. LogEvent. name: custom data: {"a":"1"})",
          "Metrova: Call iOS. LogTimedEvent. name: timed",
          R"(Metrova: Call iOS. LogTimedEvent. name: timed data: {"a":"1"})",
          "Metrova: Call iOS. EndTimedEvent. name: timed",
          R"(Metrova: Call iOS. SetCustomData. data: {"a":"1"})",
          "Metrova: Call iOS. KPlogRevenue. ProductID:gems price:0.99 quantity:2",
          "Metrova: Call iOS. KPlogRevenueWithData. ProductID:gems price:1 quantity:1 type:t receipt:r "
          "data;d"}},
        {"tvOS",
         [] { return std::make_unique<Metrova::tvOSBridge>(); },
         {"Metrova: Call tvOS. StartApp", "Metrova: Call tvOS. StartScene with ID: 3 and name: menu",
          "Metrova: Call tvOS. LootConsume. name: coins volume: 5",
          "Metrova: Call tvOS. InappPurchaseRestored. result: True",
          R"(Metrova: Call tvOS. _KPcustom. name: custom data: {"a":"1"})",
          "Metrova: Call tvOS. KPlogRevenue. ProductID:gems price:0.99 quantity:2",
          "Metrova: Call tvOS. KPlogRevenueWithData. ProductID:gems price:1 quantity:1 type:t receipt:r "
          "data;d"}},
        {"Mock",
         [] { return std::make_unique<Metrova::MockBridge>(); },
         {"Metrova: Call Mock. StartApp", "Metrova: Call Mock. StartScene with ID: 3 and name: menu",
          "Metrova: Call Mock. LootConsume. name: coins volume: 5",
          "Metrova: Call Mock. InappPurchaseRestored. result: True",
          "Metrova: Call Mock. LogEvent. name: plain",
          "Metrova: Call Mock. LogEvent. name: custom data: Metrova.StringDictionary",
          "Metrova: Call Mock. LogTimedEvent. name: timed",
          "Metrova: Call Mock. LogTimedEvent. name: timed data: Metrova.StringDictionary",
          "Metrova: Call Mock. EndTimedEvent. name: timed",
          "Metrova: Call Mock. SetCustomData. data: Metrova.StringDictionary",
          "Metrova: Call Mock. KPlogRevenue.", "Metrova: Call Mock. KPlogRevenueWithData."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        const auto bridge = c.make();
        log->Clear();
        CallEverything(*bridge);
        EXPECT_TRUE(log->lines().empty());  // debug mode is off when made
        bridge->DebugMode(true);
        CallEverything(*bridge);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(LogOnlyBridgeTest, TheMockAnswersTheDispatchersExtraCallsWithALineEach) {
    Metrova::MockBridge mock;
    mock.DebugMode(true);
    mock.ResumeApp();
    EXPECT_EQ(mock.GetAppID(), "");
    EXPECT_EQ(mock.GetAppInfo(), "");
    EXPECT_EQ(Lines(), (Strings{"Metrova: Call Mock. ResumeApp", "Metrova: Call Mock. GetAppID",
                                "Metrova: Call Mock. GetAppInfo"}));
}

}  // namespace
