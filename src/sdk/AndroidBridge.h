#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/JavaArg.h"
#include "platform/java/JavaClass.h"
#include "sdk/DebugLineBridge.h"

namespace Metrova {

// The analytics bridge of the target platform: each call is a static void call on the native
// analytics library's Java class, then its debug line. The class handle is made by StartApp
// only; while it is missing, calls are skipped (only their debug lines are written).
class AndroidBridge final : public DebugLineBridge {
public:
    static constexpr const char* kEventGeneratorClass = "com.velto.analytics.EventGenerator";

    struct Statics {
        engine::JavaClass eventGenerator;  // empty until StartApp has found the class
        // The class StartApp looks up; a setting, so that tests can take it away.
        std::string eventGeneratorClass = kEventGeneratorClass;
    };
    static Statics& S();

    AndroidBridge() : DebugLineBridge(BridgePlatform::Android) {}

    void StartApp() override;
    void StartScene(int sceneID, const std::string& sceneName) override;
    void ButtonClick(const std::string& buttonName) override;
    void GameOver(const std::string& mode) override;
    void LootAppend(const std::string& name, int volume) override;
    void LootConsume(const std::string& name, int volume, const std::string& target) override;
    void StartLevel(const std::string& name, const std::string& mode) override;
    void LevelWin(const std::string& name, const std::string& mode) override;
    void LevelLose(const std::string& name, const std::string& mode) override;
    void InappShopButtonClick() override;
    void InappItemButtonClick(const std::string& name, const std::string& inappItemID) override;
    void InappPurchaseCompleted(const std::string& inappItemID) override;
    void InappPurchaseFailed(const std::string& inappItemID) override;
    void InappPurchaseCancelled(const std::string& inappItemID) override;
    void InappPurchaseRefunded(const std::string& inappItemID) override;
    void InappPurchaseRestored(bool result) override;
    void LogEvent(const std::string& logEventName) override;
    void LogEvent(const std::string& logEventName, const StringDictionary& data) override;
    void LogTimedEvent(const std::string& timedEventName) override;
    void LogTimedEvent(const std::string& timedEventName, const StringDictionary& data) override;
    void EndTimedEvent(const std::string& timedEventName) override;
    void SetCustomData(const StringDictionary& data) override;

private:
    // One guarded static call (argument conversion included); a failure is logged as an exception.
    static void Call(std::string_view method, std::string_view descriptor, std::vector<engine::JavaArg> args);
};

}  // namespace Metrova
