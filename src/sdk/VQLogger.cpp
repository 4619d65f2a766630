/*
 * Builds prefixed log lines, sends them to the engine log and turns log messages into console
 * entries. The Log, LogWarning and LogError calls end in Write, which composes the line and,
 * during start-up, also passes it to HandleLog. HandleLog fills the full list and the collapsed
 * list with its counts, both of which live in VQLoggerConsole's shared state.
 */
#include "sdk/VQLogger.h"

#include "platform/core/DateLibrary.h"

#include <chrono>
#include <ctime>
#include <sstream>

#include "platform/system/Application.h"
#include "sdk/VQLoggerConsole.h"

namespace {
// The console's date-time text: month/day/year hours:minutes:seconds.
constexpr const char* kDateTimeFormat = "%m/%d/%Y %H:%M:%S";

// The current local date-time.
std::string NowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // The _r form fills the caller's own tm, so threads do not overwrite each other's result.
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, kDateTimeFormat, &local);
    return text;
}

bool ParseDateTime(const std::string& text, std::string& normalized) {
    // The first format that consumes the whole text wins, and the result is rewritten in the
    // console's form: "2019-05-14 10:27:00" becomes "05/14/2019 10:27:00".
    for (const char* format : {kDateTimeFormat, "%Y-%m-%d %H:%M:%S", "%Y/%m/%d %H:%M:%S"}) {
        // Each format needs a fresh stream, because a failed parse leaves the old one partly read
        // and in a failed state.
        std::istringstream in(text);
        date::sys_seconds tp;
        in >> date::parse(format, tp);
        if (!in.fail() && in.peek() == std::char_traits<char>::eof()) {
            normalized = date::format(kDateTimeFormat, tp);
            return true;
        }
    }
    return false;
}

// Type and timestamp are left out, so the same text logged at two times, or once as a warning and
// once as an error, counts as a repeat.
bool SameEntry(const VQLoggerConsole::Log& a, const VQLoggerConsole::Log& b) {
    return a.message == b.message && a.stackTrace == b.stackTrace;
}
}  // namespace

VQLogger VQLogger::GetInstance(const char* prefix) {
    VQLogger logger;
    if (prefix) {
        logger.logPrefix_ = prefix;
        // The empty test comes first because back() is undefined on an empty string.
        if (logger.logPrefix_.empty() || logger.logPrefix_.back() != ' ') logger.logPrefix_ += ' ';
    }
    return logger;
}

VQLogger& VQLogger::Logger() {
    static VQLogger shared;  // no prefix and no state of its own: safe to share across runs
    return shared;
}

void VQLogger::Log(const char* message) const {
    if (message) Write(engine::LogType::Log, message);
}
void VQLogger::LogWarning(const char* message) const {
    if (message) Write(engine::LogType::Warning, message);
}
void VQLogger::LogError(const char* message) const {
    if (message) Write(engine::LogType::Error, message);
}

bool VQLogger::DuringStartUp() {
    const auto& console = VQLoggerConsole::S();
    return console.customCodeEnable && !console.customCodeIsInit;
}

void VQLogger::Write(engine::LogType type, std::string_view message) const {
    // A std::exception raised while composing or storing the line is logged and does not reach the
    // caller.
    try {
        std::string line;
        const auto* console = VQLoggerConsole::S().Instance.Get();
        // The stamp goes in front of the prefix, where HandleLog looks for it by position.
        if (engine::Application::isEditor() && console && console->useTimestamp) line = "[" + NowText() + "] ";
        line += logPrefix_;
        line += message;
        engine::Debug::Write(type, line);
        if (DuringStartUp()) HandleLog(line, "", type);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

void VQLogger::LogException(const std::exception* e) const {
    if (!e) return;
    engine::Debug::LogException(*e);
    if (DuringStartUp()) HandleLog(e->what(), "", engine::LogType::Exception);
}

void VQLogger::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
    auto& s = VQLoggerConsole::S();
    s.listsCreated = true;
    // Room is made before adding, so neither list grows past kMaxEntries; the oldest entry goes
    // first.
    if (s.logs.size() >= VQLoggerConsole::kMaxEntries) s.logs.erase(s.logs.begin());
    if (s.collapsedLogs.size() >= VQLoggerConsole::kMaxEntries) s.collapsedLogs.erase(s.collapsedLogs.begin());

    VQLoggerConsole::Log entry{"", logString, stackTrace, type, 1};
    std::string stamp;
    // In "[05/14/2019 10:27:00] Ready" the date fills positions 1 to 19 and the message starts at
    // 22. A line without such a stamp keeps its full text and an empty timestamp.
    if (logString.size() >= 20 && ParseDateTime(logString.substr(1, 19), stamp)) {
        entry.timestamp = "[" + stamp + "] ";
        entry.message = logString.size() > 22 ? logString.substr(22) : "";
    }
    // Added before the count, so the count includes this entry and is at least 1.
    s.logs.push_back(entry);

    // Counted afresh from the full list, so repeats that the size limit has dropped no longer
    // count.
    int count = 0;
    for (const auto& e : s.logs)
        if (SameEntry(e, entry)) ++count;
    for (auto& collapsed : s.collapsedLogs)
        if (SameEntry(collapsed, entry)) {
            collapsed.logCount = count;
            return;
        }
    entry.logCount = count;
    s.collapsedLogs.push_back(entry);
}
