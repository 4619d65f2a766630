#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/input/KeyCode.h"

// The on-screen log console. Its lists are filled by VQLogger; the start-up host writes the
// console's settings into the copies below.
class VQLoggerConsole : public engine::Component {
public:
    struct Log {
        std::string timestamp;
        std::string message;
        std::string stackTrace;
        engine::LogType type = engine::LogType::Log;
        int logCount = 1;
    };

    struct Statics {
        VQLoggerConsole* instance = nullptr;
        std::vector<Log> logs;
        std::vector<Log> collapsedLogs;
        bool listsCreated = false;
        bool customCodeEnable = false;
        bool customCodeIsInit = false;
        bool ccEnableConsole = false;
        int ccFontSize = 25;
        engine::KeyCode ccToggleKey = engine::KeyCode::BackQuote;
        float ccShakeAcceleration = 5;
    };
    static Statics& S();

    static constexpr std::size_t kMaxEntries = 30;

    bool useTimestamp = false;
};
