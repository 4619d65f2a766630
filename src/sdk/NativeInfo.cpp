/*
 * Keeps the info texts in one per-run holder and overwrites the app id and channel on request.
 */
#include "sdk/NativeInfo.h"

#include "platform/core/RunState.h"

namespace Metrova {

NativeInfo::Statics& NativeInfo::S() { return engine::PerRun<Statics>(); }

void NativeInfo::SetParams(const std::string& appId, const std::string& channel) {
    S().appId = appId;
    S().channel = channel;
}

}  // namespace Metrova
