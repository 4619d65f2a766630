/*
 * Sends each analytics event twice: through Call to a static Java method, then through the
 * DebugLineBridge base. A failure caught in Call is logged and does not hold back the second step.
 * The event methods supply a Java method name, a JNI descriptor and the arguments, and these three
 * have to agree with the Java class, which the C++ compiler cannot check. StartApp stores the
 * class handle in the shared Statics, where Call reads it.
 */
#include "sdk/AndroidBridge.h"

#include <stdexcept>

#include "platform/core/RunState.h"
#include "sdk/EventManager.h"

namespace Metrova {

namespace {
// JNI descriptors: the argument types stand in the brackets, and the V after them means a void
// return. The argument list given to Call has to follow the same order.
constexpr const char* kString = "(Ljava/lang/String;)V";
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kStringAndMap = "(Ljava/lang/String;Ljava/util/HashMap;)V";

engine::JavaStringMap ToJava(const StringDictionary& data) { return data.Entries(); }

// Wraps plain error text in an exception, so that reported errors and caught ones reach the log by
// the same route.
void LogFailure(const std::string& what) {
    EventManager::S().vqLogger.LogException(std::runtime_error(what));
}
}  // namespace

AndroidBridge::Statics& AndroidBridge::S() { return engine::PerRun<Statics>(); }

void AndroidBridge::Call(std::string_view method, std::string_view descriptor,
                         std::vector<engine::JavaArg> args) {
    const engine::JavaClass& generator = S().eventGenerator;
    // Without a class handle the event is dropped quietly; logging here would add an entry for
    // each event.
    if (!generator.valid()) return;
    try {
        const auto result = generator.CallStaticVoid(method, descriptor, args);
        // Failures come in two forms: an error text in the result, or a thrown exception caught
        // below.
        if (result.error) LogFailure(*result.error);
    } catch (const std::exception& e) {
        EventManager::S().vqLogger.LogException(e);
    }
}

void AndroidBridge::StartApp() {
    // A failed lookup leaves the handle as it was, empty on a first start, so later calls return
    // early in Call.
    auto found = engine::JavaClass::Find(S().eventGeneratorClass);
    if (found.error)
        LogFailure(*found.error);
    else
        S().eventGenerator = std::move(found.value);
    DebugLineBridge::StartApp();
}

void AndroidBridge::StartScene(int sceneID, const std::string& sceneName) {
    Call("generateStartSceneEvent", "(ILjava/lang/String;)V", {sceneID, sceneName});
    DebugLineBridge::StartScene(sceneID, sceneName);
}

void AndroidBridge::ButtonClick(const std::string& buttonName) {
    Call("generateButtonClickEvent", kString, {buttonName});
    DebugLineBridge::ButtonClick(buttonName);
}

void AndroidBridge::GameOver(const std::string& mode) {
    Call("generateGameOverEvent", kString, {mode});
    DebugLineBridge::GameOver(mode);
}

void AndroidBridge::LootAppend(const std::string& name, int volume) {
    Call("generateLootAppendEvent", "(Ljava/lang/String;I)V", {name, volume});
    DebugLineBridge::LootAppend(name, volume);
}

void AndroidBridge::LootConsume(const std::string& name, int volume, const std::string& target) {
    // The Java side takes the target before the volume.
    Call("generateLootConsumeEvent", "(Ljava/lang/String;Ljava/lang/String;I)V", {name, target, volume});
    // The debug line keeps this method's own order. For ("gold", 5, "repair") Java gets gold,
    // repair, 5 and the debug line gets gold, 5, repair.
    DebugLineBridge::LootConsume(name, volume, target);
}

void AndroidBridge::StartLevel(const std::string& name, const std::string& mode) {
    Call("generateStartLevelEvent", kTwoStrings, {name, mode});
    DebugLineBridge::StartLevel(name, mode);
}

void AndroidBridge::LevelWin(const std::string& name, const std::string& mode) {
    // The Java names are not uniform: here Win comes before Level, while the losing event has
    // Level before Lose. Keep each spelling as it is, because the method is looked up by this text
    // at run time.
    Call("generateWinLevelEvent", kTwoStrings, {name, mode});
    DebugLineBridge::LevelWin(name, mode);
}

void AndroidBridge::LevelLose(const std::string& name, const std::string& mode) {
    Call("generateLevelLoseEvent", kTwoStrings, {name, mode});
    DebugLineBridge::LevelLose(name, mode);
}

void AndroidBridge::InappShopButtonClick() {
    Call("generateInAppShopButtonClickEvent", "()V", {});
    DebugLineBridge::InappShopButtonClick();
}

void AndroidBridge::InappItemButtonClick(const std::string& name, const std::string& inappItemID) {
    Call("generateInAppItemButtonClickEvent", kTwoStrings, {name, inappItemID});
    DebugLineBridge::InappItemButtonClick(name, inappItemID);
}

void AndroidBridge::InappPurchaseCompleted(const std::string& inappItemID) {
    Call("generateInAppPurchaseCompletedEvent", kString, {inappItemID});
    DebugLineBridge::InappPurchaseCompleted(inappItemID);
}

void AndroidBridge::InappPurchaseFailed(const std::string& inappItemID) {
    Call("generateInAppPurchaseFailedEvent", kString, {inappItemID});
    DebugLineBridge::InappPurchaseFailed(inappItemID);
}

void AndroidBridge::InappPurchaseCancelled(const std::string& inappItemID) {
    // The Java name has Canceled with one l, unlike the method here.
    Call("generateInAppPurchaseCanceledEvent", kString, {inappItemID});
    DebugLineBridge::InappPurchaseCancelled(inappItemID);
}

void AndroidBridge::InappPurchaseRefunded(const std::string& inappItemID) {
    Call("generateInAppPurchaseRefundedEvent", kString, {inappItemID});
    DebugLineBridge::InappPurchaseRefunded(inappItemID);
}

void AndroidBridge::InappPurchaseRestored(bool result) {
    // Z is the JNI code for boolean; B would mean byte.
    Call("generateInAppPurchaseRestoredEvent", "(Z)V", {result});
    DebugLineBridge::InappPurchaseRestored(result);
}

void AndroidBridge::LogEvent(const std::string& logEventName) {
    Call("generateLogEvent", kString, {logEventName});
    DebugLineBridge::LogEvent(logEventName);
}

void AndroidBridge::LogEvent(const std::string& logEventName, const StringDictionary& data) {
    // Shares its Java name with the overload above, so the descriptor alone selects the variant
    // that takes a map.
    Call("generateLogEvent", kStringAndMap, {logEventName, ToJava(data)});
    DebugLineBridge::LogEvent(logEventName, data);
}

void AndroidBridge::LogTimedEvent(const std::string& timedEventName) {
    Call("generateLogTimedEvent", kString, {timedEventName});
    DebugLineBridge::LogTimedEvent(timedEventName);
}

void AndroidBridge::LogTimedEvent(const std::string& timedEventName, const StringDictionary& data) {
    Call("generateLogTimedEvent", kStringAndMap, {timedEventName, ToJava(data)});
    DebugLineBridge::LogTimedEvent(timedEventName, data);
}

// No handle is kept for a timed event, so the name is the only link to the earlier LogTimedEvent
// call.
void AndroidBridge::EndTimedEvent(const std::string& timedEventName) {
    Call("generateEndTimedEvent", kString, {timedEventName});
    DebugLineBridge::EndTimedEvent(timedEventName);
}

void AndroidBridge::SetCustomData(const StringDictionary& data) {
    Call("generateSetCustomData", "(Ljava/util/HashMap;)V", {ToJava(data)});
    DebugLineBridge::SetCustomData(data);
}

}  // namespace Metrova
