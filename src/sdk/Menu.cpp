#include "sdk/Menu.h"

#include <memory>

#include "sdk/EventManager.h"

namespace Metrova::UI {

namespace {

using Data = EventManager::Data;

Data TestPairs() {
    return std::make_shared<StringDictionary>(StringDictionary{{"key1", "value1"}, {"key2", "value2"}});
}

// Runs `call` on the started manager; nothing before start.
template <class Call>
void OnStarted(Call call) {
    if (EventManager* started = EventManager::S().Instance.Get()) call(*started);
}

}  // namespace

Menu::Menu() { InitMenuFolder(); }

void Menu::InitMenuFolder() {
    auto generate =
        Page("Generate Events", {back,
                                 Action("Generate Events\nStart",
                                        [] { OnStarted([](EventManager& m) { m.GenerateEventsStart(); }); }),
                                 Action("Generate Events\nStop",
                                        [] { OnStarted([](EventManager& m) { m.GenerateEventsStop(); }); })});
    auto custom =
        Page("Custom Events",
             {back, Action("Log Event", [] { EventManager::LogEvent("LogEvent", TestPairs()); }),
              Action("Log Timed Event", [] { EventManager::LogTimedEvent("TestTimedEvent", TestPairs()); }),
              Action("End Timed Event", [] { EventManager::EndTimedEvent("TestTimedEvent"); })});
    auto regular = Page("Regular Events",
                        {back, Action("Start Scene", [] { EventManager::StartScene(404, "TestScene"); }),
                         Action("Button Click", [] { EventManager::ButtonClick("TestClick"); }),
                         Action("Game Over", [] { EventManager::GameOver("TestMode"); })});
    auto level = Page("Level Events",
                      {back, Action("Start Level", [] { EventManager::StartLevel("TestLevel", "TestMode"); }),
                       Action("Level Win", [] { EventManager::LevelWin("TestLevel", "TestMode"); }),
                       Action("Level Lose", [] { EventManager::LevelLose("TestLevel", "TestMode"); })});
    auto loot = Page(
        "Loot Events",
        {back, Action("Loot Consume", [] { EventManager::LootConsume("TestLoot", 666, "waste_of_money"); }),
         Action("Loot Append", [] { EventManager::LootAppend("TestLoot", 777); })});
    auto inApp = Page(
        "InApp Events",
        {back, Action("InApp Shop\nBtn Click", [] { EventManager::InappShopButtonClick(); }),
         Action("InApp Shop\nItem Click",
                [] { EventManager::InappItemButtonClick("TestNameInApp", "TestInappID"); }),
         Action("InApp Purchase\nCompleted", [] { EventManager::InappPurchaseCompleted("TestInappID"); }),
         Action("InApp Purchase\nFailed", [] { EventManager::InappPurchaseFailed("TestInappID"); }),
         Action("InApp Purchase\nCancelled", [] { EventManager::InappPurchaseCancelled("TestInappID"); }),
         Action("InApp Purchase\nRefunded", [] { EventManager::InappPurchaseRefunded("TestInappID"); }),
         Action("InApp Purchase\nRestored", [] { EventManager::InappPurchaseRestored(true); })});
    auto inner = Page("Inner Events", {back, regular, level, loot, inApp});
    auto setCustomData = Action("Set Custom\nData", [] {
        EventManager::SetCustomData(std::make_shared<StringDictionary>(
            StringDictionary{{"player_name", "username"}, {"player_level", "11"}, {"own_gold", "1000"}}));
    });
    Open(std::make_shared<MenuFolder>("Main",
                                      std::vector<MenuFolder::Ptr>{setCustomData, generate, custom, inner}));
}

}  // namespace Metrova::UI
