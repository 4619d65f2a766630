#pragma once
#include <string>

#include "sdk/INativeBridge.h"

namespace Metrova {

enum class BridgePlatform { Android, macOS, UWP, iOS, tvOS, Mock };

// A bridge that writes, while DebugMode is on, one "Call <platform>. " line per call in its
// platform's style (one row per platform in the .cpp). The log-only bridges are exactly this;
// the Android bridge makes its Java call before each line.
class DebugLineBridge : public INativeBridge {
public:
    bool DebugMode() const override { return debugMode_; }
    void DebugMode(bool value) override { debugMode_ = value; }
    void StartApp() override;
    void PauseApp() override;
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
    void KPlogRevenue(const std::string& productID, float price, int quantity) override;
    void KPlogRevenueWithData(const std::string& productID, float price, int quantity,
                              const std::string& type, const std::string& receipt,
                              const std::string& data) override;

    struct Style;

protected:
    explicit DebugLineBridge(BridgePlatform platform);
    // "Call <platform>. " + what, to the platform's log, while DebugMode is on.
    void Line(const std::string& what) const;

private:
    void CustomLine(const std::string& what) const;
    std::string DataText(const StringDictionary& data) const;

    const Style& style_;
    bool debugMode_ = false;
};

}  // namespace Metrova
