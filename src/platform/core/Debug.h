#pragma once
#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The engine log: every line goes to stderr (unless muted), to a file when one is set, and to
// the message event that the on-screen console listens to.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e);
    static void LogException(std::string_view description);
    static void Write(LogType type, std::string_view message);

    // (text, stack trace, level) of every line.
    static Event<const std::string&, const std::string&, LogType>& MessageReceived();

    static void SetEchoToStderr(bool on);
    // Appends the log to the file (empty: no file); false when the file cannot be opened.
    static bool SetLogFile(const std::string& path);

    static const char* LevelName(LogType type);
};

}  // namespace engine
