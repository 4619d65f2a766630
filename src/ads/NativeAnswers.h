#pragma once
#include <string>

#include "sdk/VQLogger.h"

namespace VQEvents {

// Reads the payloads of the native SDK's answers and raises the events of the ad, policy,
// sharing and internet APIs. Malformed payloads are logged and read as "none"; nothing throws.
class NativeAnswers {
public:
    NativeAnswers() = delete;

    static void AdEvent(const std::string& text, bool debugMode, const VQLogger& logger);
    static void PolicyEvent(const std::string& text, bool debugMode, const VQLogger& logger);
    static void ShareResult(const std::string& text);
    static void InternetConnection(const std::string& text);
    static void PolicyStatus(const std::string& text);

    // The reward of a rewarded video's "success": 0 (after an error line) when it cannot be read.
    static int Reward(const std::string& text, const VQLogger& logger);
};

}  // namespace VQEvents
