/*
 * Turns bridge calls into lines of text and writes them while debug mode is on, with the platforms
 * told apart only by a row of a style table. The constructor binds the object to its row. The
 * public methods build their text and pass it to Line, or to CustomLine for operations that some
 * platforms keep silent about; Line adds the platform word and picks the log. The text is built
 * before the debug flag is tested, so a call costs its formatting even when nothing is written.
 */
#include "sdk/DebugLineBridge.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "sdk/EventManager.h"

namespace Metrova {

// How one platform words its lines. The rows of kStyles fill these fields by position, so a change
// of order here must be made in each row too; two swapped bools would still compile.
struct DebugLineBridge::Style {
    const char* word;         // the platform word after "Call "
    bool prefixed;            // through the analytics logger, else straight to the engine log
    bool customEventsSilent;  // LogEvent(name), LogTimedEvent, EndTimedEvent, SetCustomData write nothing
    bool dictionariesAsJson;  // else an identifying text of the dictionary, without its entries
    const char* logEventWithData;  // the operation's name in the line of LogEvent with data
    bool revenueDetailed;       // revenue lines show product, price, quantity (and the data variant's fields)
    // Read only when revenueDetailed is false, which is why the iOS and tvOS rows leave it empty.
    const char* revenueEnding;  // after a plain revenue line's operation name
};

namespace {
using Style = DebugLineBridge::Style;

// One row per platform, in the order of BridgePlatform.
const Style kStyles[] = {
    {"Android", true, false, false, "LogEvent", false, ""},
    {"macOS", false, true, true, "_KPcustom", false, ". "},
    {"UWP", true, false, false, "LogEvent", false, "."},
    {"iOS", true, false, true, "LogEvent", true, ""},
    {"tvOS", true, true, true, "_KPcustom", true, ""},
    {"Mock", true, false, false, "LogEvent", false, "."},
};

// Stands in for the entries where JSON is off, as in "SetCustomData. data:
// Metrova.StringDictionary".
constexpr const char* kDictionaryIdentity = "Metrova.StringDictionary";

// Gives the capitalised words for the log, where fmt would print a bool as "true" or "false".
const char* BoolText(bool value) { return value ? "True" : "False"; }
}  // namespace

// The enum value is the row index, from Android at 0 to Mock at 5, with no range check. A new
// platform therefore needs its row at the same position in kStyles. The table is static, so the
// reference stays valid for the bridge's life.
DebugLineBridge::DebugLineBridge(BridgePlatform platform) : style_(kStyles[static_cast<int>(platform)]) {}

void DebugLineBridge::Line(const std::string& what) const {
    if (!debugMode_) return;
    // StartApp on Android, for example, gives "Call Android. StartApp".
    const std::string line = fmt::format("Call {}. {}", style_.word, what);
    if (style_.prefixed)
        EventManager::S().vqLogger.Log(line);
    else
        engine::Debug::Log(line);
}

void DebugLineBridge::CustomLine(const std::string& what) const {
    // Silent for macOS and tvOS; the other four rows pass straight on to Line, which still tests
    // the debug flag.
    if (!style_.customEventsSilent) Line(what);
}

std::string DebugLineBridge::DataText(const StringDictionary& data) const {
    // macOS, iOS and tvOS show the entries as JSON; for Android, UWP and Mock the text is the same
    // whatever the dictionary holds.
    return style_.dictionariesAsJson ? data.ToJson() : kDictionaryIdentity;
}

void DebugLineBridge::StartApp() { Line("StartApp"); }
void DebugLineBridge::PauseApp() { Line("PauseApp"); }

void DebugLineBridge::StartScene(int sceneID, const std::string& sceneName) {
    Line(fmt::format("StartScene with ID: {} and name: {}", sceneID, sceneName));
}
void DebugLineBridge::ButtonClick(const std::string& buttonName) {
    Line("ButtonClick with name: " + buttonName);
}
void DebugLineBridge::GameOver(const std::string& mode) { Line("GameOver with mode: " + mode); }

void DebugLineBridge::LootAppend(const std::string& name, int volume) {
    Line(fmt::format("LootAppend. name: {} volume: {}", name, volume));
}
// The third argument, the target, does not appear in the line.
void DebugLineBridge::LootConsume(const std::string& name, int volume, const std::string&) {
    Line(fmt::format("LootConsume. name: {} volume: {}", name, volume));
}

void DebugLineBridge::StartLevel(const std::string& name, const std::string& mode) {
    Line("StartLevel. name: " + name + " mode: " + mode);
}
void DebugLineBridge::LevelWin(const std::string& name, const std::string& mode) {
    Line("LevelWin. name: " + name + " mode: " + mode);
}
void DebugLineBridge::LevelLose(const std::string& name, const std::string& mode) {
    Line("LevelLose. name: " + name + " mode: " + mode);
}

void DebugLineBridge::InappShopButtonClick() { Line("InappShopButtonClick"); }
void DebugLineBridge::InappItemButtonClick(const std::string& name, const std::string& inappItemID) {
    Line("InappItemButtonClick. name: " + name + " inappItemID: " + inappItemID);
}
void DebugLineBridge::InappPurchaseCompleted(const std::string& inappItemID) {
    Line("InappPurchaseCompleted. inappItemID: " + inappItemID);
}
void DebugLineBridge::InappPurchaseFailed(const std::string& inappItemID) {
    Line("InappPurchaseFailed. inappItemID: " + inappItemID);
}
void DebugLineBridge::InappPurchaseCancelled(const std::string& inappItemID) {
    Line("InappPurchaseCancelled. inappItemID: " + inappItemID);
}
void DebugLineBridge::InappPurchaseRefunded(const std::string& inappItemID) {
    Line("InappPurchaseRefunded. inappItemID: " + inappItemID);
}
void DebugLineBridge::InappPurchaseRestored(bool result) {
    Line(std::string("InappPurchaseRestored. result: ") + BoolText(result));
}

void DebugLineBridge::LogEvent(const std::string& logEventName) {
    CustomLine("LogEvent. name: " + logEventName);
}
void DebugLineBridge::LogEvent(const std::string& logEventName, const StringDictionary& data) {
    // Goes through Line and not CustomLine, so macOS and tvOS write this event although they skip
    // the one without data. There the operation is named _KPcustom: "Call macOS. _KPcustom. name:
    // open data: " and then the JSON.
    Line(fmt::format("{}. name: {} data: {}", style_.logEventWithData, logEventName, DataText(data)));
}
void DebugLineBridge::LogTimedEvent(const std::string& timedEventName) {
    CustomLine("LogTimedEvent. name: " + timedEventName);
}
void DebugLineBridge::LogTimedEvent(const std::string& timedEventName, const StringDictionary& data) {
    // Unlike LogEvent with data, the timed variant with data is silent on macOS and tvOS.
    CustomLine("LogTimedEvent. name: " + timedEventName + " data: " + DataText(data));
}
void DebugLineBridge::EndTimedEvent(const std::string& timedEventName) {
    CustomLine("EndTimedEvent. name: " + timedEventName);
}
void DebugLineBridge::SetCustomData(const StringDictionary& data) {
    CustomLine("SetCustomData. data: " + DataText(data));
}

void DebugLineBridge::KPlogRevenue(const std::string& productID, float price, int quantity) {
    // Only iOS and tvOS show the values. The others write the bare name with their ending:
    // "KPlogRevenue" on Android, "KPlogRevenue." on UWP and Mock, and the same with a trailing
    // space on macOS.
    if (style_.revenueDetailed)
        Line(fmt::format("KPlogRevenue. ProductID:{} price:{} quantity:{}", productID, price, quantity));
    else
        Line(std::string("KPlogRevenue") + style_.revenueEnding);
}

void DebugLineBridge::KPlogRevenueWithData(const std::string& productID, float price, int quantity,
                                           const std::string& type, const std::string& receipt,
                                           const std::string& data) {
    // Follows the same two forms as KPlogRevenue, so type, receipt and data also stay out of the
    // line on platforms without detailed revenue.
    if (style_.revenueDetailed)
        Line(fmt::format("KPlogRevenueWithData. ProductID:{} price:{} quantity:{} type:{} receipt:{} data;{}",
                         productID, price, quantity, type, receipt, data));
    else
        Line(std::string("KPlogRevenueWithData") + style_.revenueEnding);
}

}  // namespace Metrova
