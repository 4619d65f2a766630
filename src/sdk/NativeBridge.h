/*
 * Offers static calls that pass their arguments unchanged to one shared INativeBridge and keep no
 * state themselves. Each forwarding call fetches the bridge anew through nativeBridge(), so
 * callers need no pointer to it and no set-up before the first call. The info getters are the
 * exception: they read stored texts and do not touch the bridge.
 */
#pragma once
#include <string>

#include "sdk/INativeBridge.h"

namespace Metrova {

// The one way from the analytics facade to the native side: every call goes to the installed
// bridge, made on first use (the Android bridge in this build).
class NativeBridge {
public:
    // The bridge stays owned by the holder behind this call, so a caller must not delete it.
    static INativeBridge& nativeBridge();

    static void SetDebugMode(bool value) { nativeBridge().DebugMode(value); }
    // A resume takes this path too, so a bridge's StartApp can run more than once in a run.
    static void StartApp() { nativeBridge().StartApp(); }
    static void PauseApp() { nativeBridge().PauseApp(); }
    // Coming back from the background opens the native side again.
    static void ResumeApp() { nativeBridge().StartApp(); }

    static void StartScene(int sceneID, const std::string& sceneName) {
        nativeBridge().StartScene(sceneID, sceneName);
    }
    static void ButtonClick(const std::string& buttonName) { nativeBridge().ButtonClick(buttonName); }
    static void GameOver(const std::string& mode) { nativeBridge().GameOver(mode); }
    // The volume goes on as given, zero and negative values included.
    static void LootAppend(const std::string& name, int volume) { nativeBridge().LootAppend(name, volume); }
    static void LootConsume(const std::string& name, int volume, const std::string& target) {
        nativeBridge().LootConsume(name, volume, target);
    }
    static void StartLevel(const std::string& name, const std::string& mode) {
        nativeBridge().StartLevel(name, mode);
    }
    static void LevelWin(const std::string& name, const std::string& mode) {
        nativeBridge().LevelWin(name, mode);
    }
    static void LevelLose(const std::string& name, const std::string& mode) {
        nativeBridge().LevelLose(name, mode);
    }
    static void InappShopButtonClick() { nativeBridge().InappShopButtonClick(); }
    static void InappItemButtonClick(const std::string& name, const std::string& inappItemID) {
        nativeBridge().InappItemButtonClick(name, inappItemID);
    }
    static void InappPurchaseCompleted(const std::string& id) { nativeBridge().InappPurchaseCompleted(id); }
    static void InappPurchaseFailed(const std::string& id) { nativeBridge().InappPurchaseFailed(id); }
    static void InappPurchaseCancelled(const std::string& id) { nativeBridge().InappPurchaseCancelled(id); }
    static void InappPurchaseRefunded(const std::string& id) { nativeBridge().InappPurchaseRefunded(id); }
    static void InappPurchaseRestored(bool result) { nativeBridge().InappPurchaseRestored(result); }
    static void LogEvent(const std::string& logEventName) { nativeBridge().LogEvent(logEventName); }
    // Kept apart from the overload without data, so the bridge can tell an event with no data from
    // one with an empty dictionary.
    static void LogEvent(const std::string& logEventName, const StringDictionary& data) {
        nativeBridge().LogEvent(logEventName, data);
    }
    // Paired with EndTimedEvent by name alone: no handle is returned, so both calls need the same
    // text.
    static void LogTimedEvent(const std::string& timedEventName) {
        nativeBridge().LogTimedEvent(timedEventName);
    }
    static void LogTimedEvent(const std::string& timedEventName, const StringDictionary& data) {
        nativeBridge().LogTimedEvent(timedEventName, data);
    }
    static void EndTimedEvent(const std::string& timedEventName) {
        nativeBridge().EndTimedEvent(timedEventName);
    }
    static void SetCustomData(const StringDictionary& data) { nativeBridge().SetCustomData(data); }
    // A float holds about seven significant digits: a price of 1234567.89 arrives as 1234567.875.
    static void KPlogRevenue(const std::string& productID, float price, int quantity) {
        nativeBridge().KPlogRevenue(productID, price, quantity);
    }
    // The last three arguments share one type, so swapping two of them still compiles; keep their
    // order in step with the bridge's method.
    static void KPlogRevenueWithData(const std::string& productID, float price, int quantity,
                                     const std::string& type, const std::string& receipt,
                                     const std::string& data) {
        nativeBridge().KPlogRevenueWithData(productID, price, quantity, type, receipt, data);
    }

    // These getters return references to the stored texts, not copies, so a later change shows
    // through a reference already held.
    static const std::string& GetAppID();
    static const std::string& GetURL();
    static const std::string& GetDeviceInfo();
    static const std::string& GetGeoInfo();
    static const std::string& GetAppInfo();
};

}  // namespace Metrova
