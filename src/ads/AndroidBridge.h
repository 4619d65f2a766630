#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ads/BridgePlatform.h"
#include "ads/INativeBridge.h"
#include "platform/java/JavaArg.h"
#include "platform/java/JavaClass.h"

namespace VQEvents {

// The bridge that calls the static methods of com.velto.events.Event over JNI. A failed call
// (the class or method missing, a Java exception) is logged once through the facade's logger
// and answered with false, 0 or ""; the class handle is made on the first call that needs it.
class AndroidBridge : public INativeBridge {
public:
    static constexpr const char* kJavaClass = "com.velto.events.Event";

    // Another class name only for tests that need the class missing or misbehaving.
    explicit AndroidBridge(std::string javaClass = kJavaClass) : javaClass_(std::move(javaClass)) {}

#define VQ_ANDROID_SLOT(name, result, parameters, arguments) \
    result name parameters override { return Call<result>(BridgeOp::name, std::forward_as_tuple arguments); }
    VQ_NATIVE_BRIDGE_OPERATIONS(VQ_ANDROID_SLOT, VQ_ANDROID_SLOT)
#undef VQ_ANDROID_SLOT

private:
    // What a Java call answered, whatever its kind; `reached` is false when it failed.
    struct Answer {
        bool reached = false;
        bool boolean = false;
        int number = 0;
        std::string text;
    };

    template <class R, class Arguments>
    R Call(BridgeOp op, const Arguments& arguments) {
        std::vector<engine::JavaArg> javaArgs = std::apply(
            [](const auto&... a) { return std::vector<engine::JavaArg>{engine::JavaArg(a)...}; }, arguments);
        const Answer answer = CallJava(BridgeOperation::Of(op), std::move(javaArgs));
        std::vector<std::string> values;
        if (DebugMode()) values = BridgePlatform::Texts(arguments);
        if constexpr (std::is_void_v<R>) {
            WriteDebugLine(op, std::move(values));
        } else {
            R result{};
            if constexpr (std::is_same_v<R, bool>)
                result = JavaReturnsVoid(op) ? answer.reached : answer.boolean;
            if constexpr (std::is_same_v<R, int>) result = answer.number;
            if constexpr (std::is_same_v<R, std::string>) result = answer.text;
            if (DebugMode()) values.push_back(BridgePlatform::Text(result));
            WriteDebugLine(op, std::move(values));
            return result;
        }
    }

    Answer CallJava(const BridgeOperation& row, std::vector<engine::JavaArg> args);
    void WriteDebugLine(BridgeOp op, std::vector<std::string> values) const;
    static bool JavaReturnsVoid(BridgeOp op);

    std::string javaClass_;
    std::optional<engine::JavaClass> playerActivityContext;  // the class handle, once made
};

}  // namespace VQEvents
