#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Debug.h"

// The SDK layer's logger: writes its prefix and the message to the engine log. While the SDK
// starts up it also copies each line into the console's lists.
class VQLogger {
public:
    // A null prefix leaves it empty; a prefix gets one trailing blank when it has none.
    static VQLogger GetInstance(const char* prefix);
    static VQLogger GetInstance(const std::string& prefix) { return GetInstance(prefix.c_str()); }
    // The shared logger without a prefix; the console attaches its HandleLog.
    static VQLogger& Logger();

    // A null message writes nothing.
    void Log(const char* message) const;
    void LogWarning(const char* message) const;
    void LogError(const char* message) const;
    void Log(const std::string& message) const { Write(engine::LogType::Log, message); }
    void LogWarning(const std::string& message) const { Write(engine::LogType::Warning, message); }
    void LogError(const std::string& message) const { Write(engine::LogType::Error, message); }
    void LogException(const std::exception* e) const;
    void LogException(const std::exception& e) const { LogException(&e); }

    // The engine's log-message handler: adds one entry to the console's lists.
    static void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);

    const std::string& logPrefix() const { return logPrefix_; }

private:
    void Write(engine::LogType type, std::string_view message) const;
    static bool DuringStartUp();

    std::string logPrefix_;
};
