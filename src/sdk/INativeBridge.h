/*
 * Declares the calls a platform implements to pass analytics on: application state, scenes and
 * levels, loot, purchases, revenue, and custom or timed events. Dictionaries arrive as const
 * references, so reserved keys and key limits have to be dealt with before a call gets here, as
 * EventManager does.
 */
#pragma once
#include <string>

#include "sdk/StringDictionary.h"

namespace Metrova {

// One platform's way to the native analytics library. Calls are fire-and-forget: nothing comes
// back, and a failure is logged and swallowed inside the implementation.
class INativeBridge {
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~INativeBridge() = default;

    // The getter and the setter are overloads of one name. A class that overrides just one of them
    // hides the other from calls made through its own type.
    virtual bool DebugMode() const = 0;
    virtual void DebugMode(bool value) = 0;
    virtual void StartApp() = 0;
    virtual void PauseApp() = 0;
    virtual void StartScene(int sceneID, const std::string& sceneName) = 0;
    virtual void ButtonClick(const std::string& buttonName) = 0;
    virtual void GameOver(const std::string& mode) = 0;
    virtual void LootAppend(const std::string& name, int volume) = 0;
    virtual void LootConsume(const std::string& name, int volume, const std::string& target) = 0;
    virtual void StartLevel(const std::string& name, const std::string& mode) = 0;
    virtual void LevelWin(const std::string& name, const std::string& mode) = 0;
    virtual void LevelLose(const std::string& name, const std::string& mode) = 0;
    virtual void InappShopButtonClick() = 0;
    virtual void InappItemButtonClick(const std::string& name, const std::string& inappItemID) = 0;
    virtual void InappPurchaseCompleted(const std::string& inappItemID) = 0;
    virtual void InappPurchaseFailed(const std::string& inappItemID) = 0;
    virtual void InappPurchaseCancelled(const std::string& inappItemID) = 0;
    virtual void InappPurchaseRefunded(const std::string& inappItemID) = 0;
    virtual void InappPurchaseRestored(bool result) = 0;
    virtual void LogEvent(const std::string& logEventName) = 0;
    // The reference gives no ownership. An implementation that uses the data after returning needs
    // its own copy, because the dictionary may be changed later.
    virtual void LogEvent(const std::string& logEventName, const StringDictionary& data) = 0;
    virtual void LogTimedEvent(const std::string& timedEventName) = 0;
    virtual void LogTimedEvent(const std::string& timedEventName, const StringDictionary& data) = 0;
    // LogTimedEvent returns no handle, so the name is the only link between a start and its end.
    virtual void EndTimedEvent(const std::string& timedEventName) = 0;
    virtual void SetCustomData(const StringDictionary& data) = 0;
    virtual void KPlogRevenue(const std::string& productID, float price, int quantity) = 0;
    virtual void KPlogRevenueWithData(const std::string& productID, float price, int quantity,
                                      const std::string& type, const std::string& receipt,
                                      const std::string& data) = 0;
};

}  // namespace Metrova
