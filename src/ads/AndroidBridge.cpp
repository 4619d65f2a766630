/*
 * Carries out bridge operations as static JNI calls, driven by the operation's row. The header's
 * Call template boxes the arguments and passes them to CallJava, which picks the JNI call from the
 * descriptor's return type and fills the matching field of an Answer. Call then turns that Answer
 * into its own result type and hands the debug line to WriteDebugLine. The calls share one class
 * handle, which is looked up on demand and then kept.
 */
#include "ads/AndroidBridge.h"

#include <stdexcept>
#include <string_view>

#include "ads/VQEvents.h"

namespace VQEvents {

namespace {

// The part after the last ')': "(Ljava/lang/String;Ljava/lang/String;)Z" gives "Z". The row must
// have a descriptor, so callers check javaMethod first.
std::string_view ReturnType(const BridgeOperation& row) {
    const std::string_view descriptor = row.descriptor;
    return descriptor.substr(descriptor.rfind(')') + 1);
}

}  // namespace

// Lets Call answer a bool operation whose Java method returns nothing: true then means the call
// went through.
bool AndroidBridge::JavaReturnsVoid(BridgeOp op) {
    const BridgeOperation& row = BridgeOperation::Of(op);
    return row.javaMethod && ReturnType(row) == "V";
}

AndroidBridge::Answer AndroidBridge::CallJava(const BridgeOperation& row, std::vector<engine::JavaArg> args) {
    Answer answer;
    // An operation with no Java method ends here with the default answer and no error logged.
    if (!row.javaMethod || (row.needsClassHandle && !playerActivityContext)) return answer;
    const auto& logger = VQEvents::S().vqLogger;
    if (row.beforeCall) logger.Log(row.beforeCall);
    // The answer's message name goes last, matching the final String of the row's descriptor.
    if (row.answerMethod) args.emplace_back(std::string(row.answerMethod));

    std::optional<std::string> error;
    // A failed lookup leaves the handle empty, so the next call looks the class up again.
    if (!playerActivityContext) {
        auto found = engine::JavaClass::Find(javaClass_);
        if (found.ok())
            playerActivityContext = std::move(found.value);
        else
            error = found.error;
    }
    if (playerActivityContext) {
        const engine::JavaClass& cls = *playerActivityContext;
        const std::string_view returns = ReturnType(row);
        if (returns == "V") {
            error = cls.CallStaticVoid(row.javaMethod, row.descriptor, args).error;
        } else if (returns == "Z") {
            auto result = cls.CallStaticBoolean(row.javaMethod, row.descriptor, args);
            answer.boolean = result.value;
            error = result.error;
        } else if (returns == "I") {
            auto result = cls.CallStaticInt(row.javaMethod, row.descriptor, args);
            answer.number = result.value;
            error = result.error;
        } else {
            auto result = cls.CallStaticString(row.javaMethod, row.descriptor, args);
            answer.text = std::move(result.value);
            error = result.error;
        }
    }
    if (error) {
        if (row.onFailure) logger.LogError(row.onFailure);
        logger.LogException(std::runtime_error(*error));
        // A fresh Answer drops whatever the failed call left in the fields.
        return Answer{};
    }
    answer.reached = true;
    return answer;
}

void AndroidBridge::WriteDebugLine(BridgeOp op, std::vector<std::string> values) const {
    if (DebugMode()) BridgePlatform::Android.WriteLine(op, std::move(values));
}

}  // namespace VQEvents
