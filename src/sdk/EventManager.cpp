/*
 * Sends analytics reports to the native bridge, holds custom and timed ones until a component has
 * registered itself, then replays them. Typed reports go out at once in a fixed order: bridge, log
 * line, event. Custom reports are validated first, then either cached or sent. The registered
 * component, the logger, the held calls and the host's debug switches sit in one Statics object
 * reached through S(). Start waits for the config parser, LoadPlugin then claims the instance and
 * starts the native side before anything held is sent, and Update watches the scene and the time
 * scale.
 */
#include "sdk/EventManager.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "sdk/NativeBridge.h"
#include "sdk/VQParseJsonConfig.h"

namespace Metrova {

namespace {
// The limit for timed event data and for user properties, applied by ApplyKeyLimit.
constexpr std::size_t kMaxKeys = 8;

EventManager::Statics& St() { return EventManager::S(); }
// Turns true inside LoadPlugin, not in Start, so custom calls are still cached while the config is
// being parsed.
bool Started() { return static_cast<bool>(St().Instance); }
void Log(const std::string& line) { St().vqLogger.Log(line); }

// The line of a typed report: its name, ", " and its details.
void ReportLine(const char* operation, const std::string& details) {
    // For example, scene 3 named Menu gives "StartScene, sceneName=Menu, sceneID=3".
    Log(fmt::format("{}, {}", operation, details));
}

// Raises one notification of the started component; nothing before start.
void Raise(engine::Event<> EventManager::*event) {
    // The pointer to member names the event, so static reports can raise it without holding a
    // component themselves.
    if (EventManager* started = St().Instance.Get()) (started->*event).Raise();
}

// Throws at the first reserved key it finds. Callers run it before caching or trimming, so a
// rejected call leaves the dictionary and the cache as they were.
void RejectReservedKeys(const StringDictionary& data) {
    for (const char* key : {EventManager::CUSTOM_EVENT_NAME_KEY, EventManager::END_TIMED_EVENT_KEY})
        if (data.ContainsKey(key))
            throw std::invalid_argument(
                fmt::format("Нельзя использовать {} в качестве ключа кастомного события!", key));
}

// Keeps the 8 most recently inserted keys, removing the older ones from the caller's dictionary.
void ApplyKeyLimit(StringDictionary& data) {
    // This return also protects the loop below: the counts are unsigned, and 5 - 8 would wrap to a
    // huge number.
    if (data.Count() <= kMaxKeys) return;
    std::vector<std::string> oldest;
    // With 11 keys, 11 - 8 = 3, so entries 0, 1 and 2 go. The names are copied out first because
    // removing while indexing would shift the entries.
    for (std::size_t i = 0; i < data.Count() - kMaxKeys; ++i) oldest.push_back(data.Entries()[i].first);
    for (const auto& key : oldest) {
        data.Remove(key);
        engine::Debug::LogWarning("Был удален эвент: " + key);
    }
}

void Cache(EventManager::CachedLogEvent call) {
    auto& cache = St().cachedLogEvents;
    // No list means nothing is held; the first held call creates it. Appending keeps the order of
    // the calls for the replay.
    if (!cache) cache.emplace();
    cache->push_back(std::move(call));
}

std::string DataDetails(const StringDictionary& data) { return "data: " + data.ToJson(); }

// A held call sent at start. A dictionary that gained a reserved key after its call throws here,
// far from its caller: it is logged and dropped so that the rest still goes out.
void SendHeld(const std::function<void()>& send) {
    try {
        send();
    } catch (const std::invalid_argument& e) {
        // Only the reserved-key exception stops here; another type would pass through and end the
        // replay.
        St().vqLogger.LogException(e);
    }
}
}  // namespace

// The state belongs to the run and not to the component, which is what lets static calls hold
// events before any component exists.
EventManager::Statics& EventManager::S() { return engine::PerRun<Statics>(); }

// Each name must have an entry in GenerateEvent's table, or picking it does nothing. The length is
// also fixed in the header: a shorter list would leave null pointers at the end, which cannot be
// turned into a std::string.
const std::array<const char*, 18> EventManager::listGenerateEvents = {
    "StartScene",
    "ButtonClick",
    "LootAppend",
    "LootConsume",
    "StartLevel",
    "LevelWin",
    "LevelLose",
    "GameOver",
    "InappShopButtonClick",
    "InappItemButtonClick",
    "InappPurchaseCompleted",
    "InappPurchaseFailed",
    "InappPurchaseCancelled",
    "InappPurchaseRefunded",
    "InappPurchaseRestored",
    "LogEvent",
    "KPlogRevenue",
    "KPlogRevenueWithData",
};

// --- typed reports ---

void EventManager::StartScene(int sceneID, const std::string& sceneName) {
    // There is no start check here: without a registered component the bridge call and the log
    // line still happen and only Raise does nothing. The other typed reports take the same three
    // steps.
    NativeBridge::StartScene(sceneID, sceneName);
    ReportLine("StartScene", fmt::format("sceneName={}, sceneID={}", sceneName, sceneID));
    Raise(&EventManager::StartSceneEvent);
}

void EventManager::StartLevel(const std::string& nameLevel, const std::string& mode) {
    NativeBridge::StartLevel(nameLevel, mode);
    ReportLine("StartLevel", fmt::format("nameLevel={}, mode={}", nameLevel, mode));
    Raise(&EventManager::StartLevelEvent);
}

void EventManager::LevelWin(const std::string& nameLevel, const std::string& mode) {
    NativeBridge::LevelWin(nameLevel, mode);
    ReportLine("LevelWin", fmt::format("nameLevel={}, mode={}", nameLevel, mode));
    Raise(&EventManager::LevelWinEvent);
}

void EventManager::LevelLose(const std::string& nameLevel, const std::string& mode) {
    NativeBridge::LevelLose(nameLevel, mode);
    ReportLine("LevelLose", fmt::format("nameLevel={}, mode={}", nameLevel, mode));
    Raise(&EventManager::LevelLoseEvent);
}

void EventManager::GameOver(const std::string& mode) {
    NativeBridge::GameOver(mode);
    ReportLine("GameOver", "mode=" + mode);
    Raise(&EventManager::GameOverEvent);
}

void EventManager::ButtonClick(const std::string& nameButton) {
    NativeBridge::ButtonClick(nameButton);
    ReportLine("ButtonClick", "nameButton=" + nameButton);
    Raise(&EventManager::ButtonClickEvent);
}

void EventManager::LootAppend(const std::string& name, int volume) {
    NativeBridge::LootAppend(name, volume);
    ReportLine("LootAppend", fmt::format("name={}, volume={}", name, volume));
    Raise(&EventManager::LootAppendEvent);
}

void EventManager::LootConsume(const std::string& name, int volume, const std::string& target) {
    NativeBridge::LootConsume(name, volume, target);
    ReportLine("LootConsume", fmt::format("name={}, volume={}, target={}", name, volume, target));
    Raise(&EventManager::LootConsumeEvent);
}

void EventManager::InappShopButtonClick() {
    NativeBridge::InappShopButtonClick();
    // The separator is written even without details, so the line reads "InappShopButtonClick, ".
    ReportLine("InappShopButtonClick", "");
    Raise(&EventManager::InappShopButtonClickEvent);
}

void EventManager::InappItemButtonClick(const std::string& name, const std::string& inappItemID) {
    NativeBridge::InappItemButtonClick(name, inappItemID);
    ReportLine("InappItemButtonClick", fmt::format("name={}, inappItemID={}", name, inappItemID));
    Raise(&EventManager::InappItemButtonClickEvent);
}

void EventManager::InappPurchaseCompleted(const std::string& inappItemID) {
    NativeBridge::InappPurchaseCompleted(inappItemID);
    ReportLine("InappPurchaseCompleted", "inappItemID=" + inappItemID);
    Raise(&EventManager::InappPurchaseCompletedEvent);
}

void EventManager::InappPurchaseFailed(const std::string& inappItemID) {
    NativeBridge::InappPurchaseFailed(inappItemID);
    ReportLine("InappPurchaseFailed", "inappItemID=" + inappItemID);
    Raise(&EventManager::InappPurchaseFailedEvent);
}

void EventManager::InappPurchaseCancelled(const std::string& inappItemID) {
    NativeBridge::InappPurchaseCancelled(inappItemID);
    ReportLine("InappPurchaseCancelled", "inappItemID=" + inappItemID);
    Raise(&EventManager::InappPurchaseCancelledEvent);
}

void EventManager::InappPurchaseRefunded(const std::string& inappItemID) {
    NativeBridge::InappPurchaseRefunded(inappItemID);
    ReportLine("InappPurchaseRefunded", "inappItemID=" + inappItemID);
    Raise(&EventManager::InappPurchaseRefundedEvent);
}

void EventManager::InappPurchaseRestored(bool result) {
    NativeBridge::InappPurchaseRestored(result);
    // Spelled out because fmt would print a bool in lower case.
    ReportLine("InappPurchaseRestored", std::string("result=") + (result ? "True" : "False"));
    Raise(&EventManager::InappPurchaseRestoredEvent);
}

void EventManager::KPlogRevenue(const std::string& productID, float price, int quantity) {
    NativeBridge::KPlogRevenue(productID, price, quantity);
    ReportLine("KPlogRevenue",
               fmt::format("productID={}, price={}, quantity={}", productID, price, quantity));
    Raise(&EventManager::RevenueLogEvent);
}

void EventManager::KPlogRevenueWithData(const std::string& productID, float price, int quantity,
                                        const std::string& type, const std::string& receipt,
                                        const std::string& data) {
    NativeBridge::KPlogRevenueWithData(productID, price, quantity, type, receipt, data);
    ReportLine("KPlogRevenueWithData",
               fmt::format("productID={}, price={}, quantity={}, type={}, receipt={}, data={}", productID,
                           price, quantity, type, receipt, data));
    Raise(&EventManager::RevenueLogWithDataEvent);
}

// --- custom reports ---

void EventManager::LogEvent(const std::string& logEventName) {
    // An empty name is logged and dropped rather than thrown, and it is tested before the cache so
    // that it is never held.
    if (logEventName.empty()) return Log("ERROR Empty logEventName; LogEvent");
    // Null data and an absent tag mark a plain event, which the replay sends through this same
    // overload.
    if (!Started()) return Cache({logEventName, nullptr, std::nullopt});
    NativeBridge::LogEvent(logEventName);
    Log("LogEvent, with name: " + logEventName);
    Raise(&EventManager::LogEventEvent);
}

void EventManager::LogEvent(const std::string& logEventName, const Data& data) {
    if (logEventName.empty()) return Log("ERROR Empty logEventName at LogEvent");
    if (!data) return Log("ERROR Data is null at LogEvent");
    // Checked ahead of the cache so that the caller gets the exception even before start. The
    // replay comes through here again, since a shared dictionary may have changed in the meantime.
    RejectReservedKeys(*data);
    // The cache shares the dictionary and does not copy it, so keys the caller adds before start
    // are sent too.
    if (!Started()) return Cache({logEventName, data, std::nullopt});
    NativeBridge::LogEvent(logEventName, *data);
    Log("LogEvent, with name: " + logEventName + ", " + DataDetails(*data));
    Raise(&EventManager::LogEventEvent);
}

void EventManager::LogTimedEvent(const std::string& timedEventName) {
    if (timedEventName.empty()) return Log("ERROR Empty timedEventName at LogTimedEvent");
    if (!Started()) return Cache({timedEventName, nullptr, "start"});
    NativeBridge::LogTimedEvent(timedEventName);
    Log("LogTimedEvent, with name: " + timedEventName);
    Raise(&EventManager::LogTimedEventEvent);
}

void EventManager::LogTimedEvent(const std::string& timedEventName, const Data& data) {
    if (timedEventName.empty()) return Log("ERROR Empty timedEventName at LogTimedEvent");
    if (!data) return Log("ERROR Data is null at LogTimedEvent");
    RejectReservedKeys(*data);
    if (!Started()) return Cache({timedEventName, data, "start"});  // trimmed when it is sent
    // Works on the caller's own object: given 10 keys, the two oldest are gone from it after the
    // call, and the bridge and the log line see the same 8.
    ApplyKeyLimit(*data);
    NativeBridge::LogTimedEvent(timedEventName, *data);
    Log("LogTimedEvent, with name: " + timedEventName + ", " + DataDetails(*data));
    Raise(&EventManager::LogTimedEventEvent);
}

void EventManager::EndTimedEvent(const std::string& timedEventName) {
    if (timedEventName.empty()) return Log("ERROR Empty timedEventName at EndTimedEvent");
    // The replay treats a tag other than "start" as the end of a timed event.
    if (!Started()) return Cache({timedEventName, nullptr, "stop"});
    NativeBridge::EndTimedEvent(timedEventName);
    Log("EndTimedEvent: " + timedEventName);
    Raise(&EventManager::EndTimedEventEvent);
}

void EventManager::SetCustomData(Data data) {
    // Null becomes an empty dictionary, which the count test below then ignores. Neither one
    // replaces a set that is already held.
    if (!data) data = std::make_shared<StringDictionary>();
    RejectReservedKeys(*data);
    if (data->Count() == 0) return;
    // Unlike timed event data, this is trimmed before it is held. The replay trims again, in case
    // the caller has added keys since.
    ApplyKeyLimit(*data);
    if (!Started()) {
        St().custoData = std::move(data);  // only the last set before start is sent
        return;
    }
    // User properties have no event of their own, so nothing is raised after the log line.
    NativeBridge::SetCustomData(*data);
    Log("SetCustomData  : " + data->ToJson());
}

void EventManager::SendCachedEvents() {
    auto& s = St();
    if (!s.cachedLogEvents) return;
    // The list is moved out and reset before the loop, so a call that reached Cache during the
    // replay would start a new list instead of changing the one being walked.
    const auto calls = std::move(*s.cachedLogEvents);
    s.cachedLogEvents.reset();
    for (const auto& call : calls)
        SendHeld([&call] {
            // The tag is tested for presence before it is read. "stop" ends a timed event, "start"
            // begins one and an absent tag means a plain event; a held "start" with data goes
            // through the overload that trims it.
            if (call.timed && *call.timed != "start")
                EndTimedEvent(call.name);
            else if (call.timed)
                call.data ? LogTimedEvent(call.name, call.data) : LogTimedEvent(call.name);
            else
                call.data ? LogEvent(call.name, call.data) : LogEvent(call.name);
        });
}

// --- the component ---

void EventManager::Start() {
    using VQConfigsParser::VQParseJsonConfig;
    VQParseJsonConfig::EnsureReader();
    // The callback may run after this component is destroyed. The Ref lets it notice that, where a
    // captured raw pointer would dangle.
    engine::Ref<EventManager> self(this);
    VQParseJsonConfig::isParseEnd([self] {
        if (self) self->LoadPlugin();
    });
}

void EventManager::LoadPlugin() {
    auto& s = St();
    // The first component whose callback gets here becomes the instance. A later one marks itself,
    // so that Update and OnGUI stay quiet until its object is gone.
    if (s.Instance) {
        discarded_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    // Must come before SendCachedEvents: the replayed calls test Started() and would otherwise go
    // straight back into the cache.
    s.Instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    // The native side has to be started before the held events reach it.
    AppStart();
    // The host's switches replace the component's own values, and must do so before DebugMode is
    // read below.
    if (s.customCodeEnable) {
        DebugMenu = s.ccDebugMenu;
        DebugMode = s.ccDebugMode;
    }
    // The bridge's debug switch is set here only.
    if (DebugMode) NativeBridge::SetDebugMode(true);
    SendCachedEvents();
    // Held user properties follow the held events. SendHeld guards them too, since the dictionary
    // is still shared with its caller.
    if (s.custoData) SendHeld([&s] { SetCustomData(s.custoData); });
}

void EventManager::AppStart() { NativeBridge::StartApp(); }

void EventManager::Update() {
    if (discarded_) return;  // a second copy reports nothing in the frame it goes away
    const auto& s = St();
    // Repeated here so that a switch the host changes during the run reaches the component.
    if (s.customCodeEnable) {
        DebugMenu = s.ccDebugMenu;
        DebugMode = s.ccDebugMode;
    }
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    // currentLevel begins empty, so the first named scene counts as a change. Scenes are told
    // apart by name alone.
    if (scene.name != currentLevel) {
        currentLevel = scene.name;
        StartScene(scene.buildIndex, scene.name);
        NewSceneEvent.Raise();
    }
    const float timeScale = engine::Time::timeScale();
    // Only exactly 0 is a pause; a slow motion of 0.01 counts as running. Over four updates with
    // scales 1, 0, 0 and 0.5, PauseEvent is raised in the second and third and ResumeEvent once in
    // the fourth.
    if (timeScale == 0) {
        PauseEvent.Raise();
        currentTimescale = 0;
    } else {
        // Saved before the overwrite because the resume test needs the old value, while a
        // ResumeEvent listener already sees the new one.
        const float previous = currentTimescale;
        currentTimescale = timeScale;
        if (previous == 0) ResumeEvent.Raise();
    }
}

void EventManager::OnApplicationPause(bool paused) {
    // Separate from PauseEvent and ResumeEvent, which follow the time scale: this path tells the
    // bridge and raises neither.
    if (paused) {
        Log("Pause");
        NativeBridge::PauseApp();
    } else {
        Log("Resume");
        NativeBridge::ResumeApp();
    }
}

// Without the start-up host the manager draws its own menu; with it, the host does.
void EventManager::OnGUI() {
    if (!discarded_ && DebugMenu && !St().customCodeEnable) DrawDebugMenu();
}

void EventManager::DrawDebugMenu() { St().newMenu->Show(); }

void EventManager::CloseDebugMenu() {
    DebugMenu = false;
    // Without the reset the menu would reopen on the page where it was closed.
    St().newMenu->Reset();
}

// --- the test generator ---

void EventManager::GenerateEventsStart() {
    // The first report comes after 0.3 seconds, then one every 0.1 seconds, about ten a second.
    // They take the normal path through the bridge.
    InvokeRepeating([this] { RandomGenerate(); }, 0.3f, 0.1f);
}

void EventManager::GenerateEventsStop() { CancelInvoke(); }

void EventManager::RandomGenerate() {
    // The size is passed as the upper end, so this relies on Range leaving that end out: 0 to 17
    // for 18 names.
    GenerateEvent(listGenerateEvents[engine::Random::Range(0, static_cast<int>(listGenerateEvents.size()))]);
}

void EventManager::GenerateEvent(const std::string& e) {
    // Built on the first call and then reused. The entries capture nothing, because the reports
    // they call are static.
    static const std::map<std::string, std::function<void()>, std::less<>> kCalls = {
        {"StartScene", [] { StartScene(404, "TestScene"); }},
        {"ButtonClick", [] { ButtonClick("TestClick"); }},
        {"LootAppend", [] { LootAppend("TestLoot", 777); }},
        {"LootConsume", [] { LootConsume("TestLoot", 666, "waste_of_money"); }},
        {"StartLevel", [] { StartLevel("TestLevel", "TestMode"); }},
        {"LevelWin", [] { LevelWin("TestLevel", "TestMode"); }},
        {"LevelLose", [] { LevelLose("TestLevel", "TestMode"); }},
        {"GameOver", [] { GameOver("TestMode"); }},
        {"InappShopButtonClick", [] { InappShopButtonClick(); }},
        {"InappItemButtonClick", [] { InappItemButtonClick("TestNameInApp", "TestInappID"); }},
        {"InappPurchaseCompleted", [] { InappPurchaseCompleted("TestInappID"); }},
        {"InappPurchaseFailed", [] { InappPurchaseFailed("TestInappID"); }},
        {"InappPurchaseCancelled", [] { InappPurchaseCancelled("TestInappID"); }},
        {"InappPurchaseRefunded", [] { InappPurchaseRefunded("TestInappID"); }},
        {"InappPurchaseRestored", [] { InappPurchaseRestored(true); }},
        {"LogEvent",
         [] {
             // A new dictionary for each call, since LogEvent may hold the pointer until start.
             LogEvent("LogEventName", std::make_shared<StringDictionary>(
                                          StringDictionary{{"key1", "value1"}, {"key2", "value2"}}));
         }},
        {"KPlogRevenue", [] { KPlogRevenue("TestProductID", 1.0f, 1); }},
        {"KPlogRevenueWithData",
         [] { KPlogRevenueWithData("TestProductID", 1.0f, 1, "TestType", "TestReceipt", "TestData"); }},
    };
    // A name that is not in the table is ignored without a log line.
    if (const auto found = kCalls.find(e); found != kCalls.end()) found->second();
}

}  // namespace Metrova
