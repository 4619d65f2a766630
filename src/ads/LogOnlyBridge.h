#pragma once
#include <tuple>
#include <type_traits>

#include "ads/BridgePlatform.h"
#include "ads/INativeBridge.h"

namespace VQEvents {

// A bridge for a platform without the native SDK: every operation writes its debug line (in
// debug mode) and answers false, 0 or "".
class LogOnlyBridge : public INativeBridge {
public:
    explicit LogOnlyBridge(const BridgePlatform& platform) : platform_(platform) {}

#define VQ_LOG_ONLY_SLOT(name, result, parameters, arguments)                   \
    result name parameters override {                                           \
        return Answer<result>(BridgeOp::name, std::forward_as_tuple arguments); \
    }
    VQ_NATIVE_BRIDGE_OPERATIONS(VQ_LOG_ONLY_SLOT, VQ_LOG_ONLY_SLOT)
#undef VQ_LOG_ONLY_SLOT

protected:
    // Writes the operation's debug line with its arguments and `result`, and returns `result`.
    template <class R, class Arguments>
    R Answer(BridgeOp op, R result, const Arguments& arguments) {
        if (DebugMode()) {
            auto values = BridgePlatform::Texts(arguments);
            values.push_back(BridgePlatform::Text(result));
            platform_.WriteLine(op, std::move(values));
        }
        return result;
    }
    template <class R, class Arguments>
    R Answer(BridgeOp op, const Arguments& arguments) {
        if constexpr (std::is_void_v<R>) {
            if (DebugMode()) platform_.WriteLine(op, BridgePlatform::Texts(arguments));
        } else {
            return Answer(op, R{}, arguments);
        }
    }

private:
    const BridgePlatform& platform_;
};

}  // namespace VQEvents
