/*
 * Passes every log line through Write, which sends it to stderr, the log file and the event's
 * subscribers in that order. The echo flag, the open file and the event share one state obtained
 * from PerRun.
 */
#include "platform/core/Debug.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/core/RunState.h"

namespace engine {

namespace {
struct LogState {
    Event<const std::string&, const std::string&, LogType> messageReceived;
    bool echo = true;
    std::ofstream file;
};
LogState& State() { return PerRun<LogState>(); }
}  // namespace

const char* Debug::LevelName(LogType type) {
    switch (type) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "info";
        case LogType::Exception: return "exception";
    }
    return "info";
}

void Debug::Write(LogType type, std::string_view message) {
    auto& s = State();
    std::string text(message);
    if (s.echo) std::cerr << LevelName(type) << ": " << text << '\n';
    // std::endl flushes each line, so it has left the stream's buffer before any handler runs.
    if (s.file.is_open()) s.file << LevelName(type) << ": " << text << std::endl;
    // Raised last, so a line that a handler logs lands after this one in both outputs. The stack
    // trace argument is always empty.
    s.messageReceived.Raise(text, std::string(), type);
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Debug::LogException(std::string_view description) { Write(LogType::Exception, description); }

Event<const std::string&, const std::string&, LogType>& Debug::MessageReceived() { return State().messageReceived; }

void Debug::SetEchoToStderr(bool on) { State().echo = on; }

bool Debug::SetLogFile(const std::string& path) {
    auto& s = State();
    // Opening a stream that is already open fails, so the previous file is closed first; an empty
    // path then just leaves file logging off.
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

}  // namespace engine
