#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "sdk/Menu.h"
#include "sdk/StringDictionary.h"
#include "sdk/VQLogger.h"

namespace Metrova {

// The analytics facade: its static operations are the one way to report analytics. Each goes to
// the native bridge, writes one line and raises its event on the started component. Custom and
// timed events given before the component has started are held and sent when it starts, as is
// the last user-property set. The component reports scene changes and watches the time scale.
class EventManager : public engine::Component {
public:
    using Data = std::shared_ptr<StringDictionary>;

    static constexpr const char* CUSTOM_EVENT_NAME_KEY = "custom_event_name";
    static constexpr const char* END_TIMED_EVENT_KEY = "end_timed_event";

    // A custom or timed call made before start; `timed` is "start", "stop" or absent.
    struct CachedLogEvent {
        std::string name;
        Data data;
        std::optional<std::string> timed;
    };

    struct Statics {
        engine::Ref<EventManager> Instance;  // null: not started
        VQLogger vqLogger = VQLogger::GetInstance("Metrova: ");
        std::optional<std::vector<CachedLogEvent>> cachedLogEvents;
        Data custoData;
        bool customCodeEnable = false;
        bool ccDebugMode = false;
        bool ccDebugMenu = false;
        // The debug menu, laid out for the screen as it is when the class is first used.
        std::unique_ptr<UI::Menu> newMenu = std::make_unique<UI::Menu>();
    };
    static Statics& S();

    // Typed reports: sent at once (lost on the native side before start), never cached.
    static void StartScene(int sceneID, const std::string& sceneName);
    static void StartLevel(const std::string& nameLevel, const std::string& mode);
    static void LevelWin(const std::string& nameLevel, const std::string& mode);
    static void LevelLose(const std::string& nameLevel, const std::string& mode);
    static void GameOver(const std::string& mode);
    static void ButtonClick(const std::string& nameButton);
    static void LootAppend(const std::string& name, int volume);
    static void LootConsume(const std::string& name, int volume, const std::string& target);
    static void InappShopButtonClick();
    static void InappItemButtonClick(const std::string& name, const std::string& inappItemID);
    static void InappPurchaseCompleted(const std::string& inappItemID);
    static void InappPurchaseFailed(const std::string& inappItemID);
    static void InappPurchaseCancelled(const std::string& inappItemID);
    static void InappPurchaseRefunded(const std::string& inappItemID);
    static void InappPurchaseRestored(bool result);
    static void KPlogRevenue(const std::string& productID, float price, int quantity);
    static void KPlogRevenueWithData(const std::string& productID, float price, int quantity,
                                     const std::string& type, const std::string& receipt,
                                     const std::string& data);

    // Custom reports. The operations take the caller's dictionary itself: the key limit removes
    // keys from it, and a cached call holds it until it is sent. A reserved key throws
    // std::invalid_argument.
    static void LogEvent(const std::string& logEventName);
    static void LogEvent(const std::string& logEventName, const Data& data);
    static void LogTimedEvent(const std::string& timedEventName);
    static void LogTimedEvent(const std::string& timedEventName, const Data& data);
    static void EndTimedEvent(const std::string& timedEventName);
    static void SetCustomData(Data data);

    // The test generator, picking from listGenerateEvents.
    void GenerateEvent(const std::string& e);
    void RandomGenerate();
    void GenerateEventsStart();
    void GenerateEventsStop();
    void AppStart();
    // The debug menu: its current page; closing turns the switch off and shows the main page next.
    void DrawDebugMenu();
    void CloseDebugMenu();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnGUI() override;

    std::string currentLevel;
    float currentTimescale = 1;
    bool DebugMode = false;
    bool DebugMenu = false;
    static const std::array<const char*, 18> listGenerateEvents;

    engine::Event<> NewSceneEvent, PauseEvent, ResumeEvent;
    engine::Event<> StartSceneEvent, StartLevelEvent, LevelWinEvent, LevelLoseEvent, GameOverEvent,
        ButtonClickEvent;
    engine::Event<> LootAppendEvent, LootConsumeEvent;
    engine::Event<> InappShopButtonClickEvent, InappItemButtonClickEvent, InappPurchaseCompletedEvent,
        InappPurchaseFailedEvent, InappPurchaseCancelledEvent, InappPurchaseRefundedEvent,
        InappPurchaseRestoredEvent;
    engine::Event<> RevenueLogEvent, RevenueLogWithDataEvent;
    engine::Event<> LogEventEvent, LogTimedEventEvent, EndTimedEventEvent;

private:
    void LoadPlugin();
    static void SendCachedEvents();

    bool discarded_ = false;  // a second copy that destroys itself
};

}  // namespace Metrova
