/*
 * Defines the settings of each platform and composes one debug line per bridge operation.
 * WriteLine takes the operation's row, fills its wording with the values and puts a prefix before
 * it. The row's group then decides whether the line goes to the engine's log or to vqLogger.
 */
#include "ads/BridgePlatform.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "ads/VQEvents.h"
#include "platform/core/Debug.h"
#include "platform/system/Application.h"

namespace VQEvents {

using G = LineGroup;

const BridgePlatform BridgePlatform::Android{"Call Android. ", Groups({G::Consent, G::ConsentStatus}), true};
const BridgePlatform BridgePlatform::MacOS{"Call macOS. ", 0};
const BridgePlatform BridgePlatform::UWP{"Call UWP. ", 0};
const BridgePlatform BridgePlatform::IOS{"Call iOS. ", Groups({G::Consent, G::ConsentStatus}), false, true};
const BridgePlatform BridgePlatform::TvOS{"Call tvOS. ", Groups({G::Consent})};
const BridgePlatform BridgePlatform::Mock{"Call Mock. ", 0};

void BridgePlatform::WriteLine(BridgeOp op, std::vector<std::string> values) const {
    const BridgeOperation& row = BridgeOperation::Of(op);
    // Added after the caller's values, so the orientation takes the last argument position.
    if (row.showsOrientation) values.push_back(engine::ScreenOrientationName(engine::Screen::orientation()));
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const auto& v : values) args.push_back(v);
    const char* wording = androidWording && row.androidLine ? row.androidLine : row.line;
    const std::string start = bareConnectivity && row.group == G::Connectivity ? "Call " : prefix;
    const std::string line = start + fmt::vformat(wording, args);

    // Android's mask holds the Consent and ConsentStatus bits, so a Consent row goes to the
    // engine's log and a Connectivity row to vqLogger.
    const bool toEngineLog = (engineLogged & Groups({row.group})) != 0;
    const auto& logger = VQEvents::S().vqLogger;
    if (toEngineLog)
        engine::Debug::Log(line);
    else
        logger.Log(line);
    if (androidWording && row.androidFollowUp) logger.Log(row.androidFollowUp);
}

}  // namespace VQEvents
