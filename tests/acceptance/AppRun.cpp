#include "AppRun.h"

#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>

namespace acceptance {

namespace {
// Single-quoted for the shell; a quote inside becomes '\''.
std::string Quote(const std::string& s) {
    std::string out(1, '\'');
    for (char c : s) {
        if (c == '\'') {
            out.append("'\\''");
        } else {
            out.push_back(c);
        }
    }
    out.push_back('\'');
    return out;
}
}  // namespace

AppResult RunApp(const std::vector<std::string>& args) {
    std::vector<std::string> headless = args;
    headless.insert(headless.begin(), "--headless");
    return RunAppInWindow(headless);
}

AppResult RunAppInWindow(const std::vector<std::string>& args, const std::string& prefix) {
    std::string command = prefix + (prefix.empty() ? "" : " ") + Quote(NB_APP_PATH);
    // A run with a window unloads the GL driver as it closes the window, so what the driver keeps
    // to the end is reported from an unknown module that no suppression can name: sanitizer builds
    // keep their memory checks there, without the leak check.
    if (std::find(args.begin(), args.end(), "--headless") == args.end())
        command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" " + command;
    // Unless a test names its own server, the game's servers are a closed port on this machine:
    // no run reaches out for the remote configuration or the network date.
    if (std::find(args.begin(), args.end(), "--server") == args.end())
        command += " --server http://127.0.0.1:1";
    for (const auto& a : args) {
        command.push_back(' ');
        command.append(Quote(a));
    }
    command += " 2>&1 </dev/null";
    AppResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

int Occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<BattleResult> AutoplayResults(const std::string& output) {
    static const std::regex result("Autoplay: battle \\d+ (won|lost), health (-?[0-9.]+)/([0-9.]+)");
    std::vector<BattleResult> results;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), result); it != std::sregex_iterator();
         ++it)
        results.push_back({(*it)[1] == "won", std::stod((*it)[2]), std::stod((*it)[3])});
    return results;
}

namespace {
// The numbers a line of the output gives in its first group, in all.
int Total(const std::string& output, const std::regex& line) {
    int total = 0;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        total += std::stoi((*it)[1]);
    return total;
}
}  // namespace

int SeaCoins(const std::string& output) {
    static const std::regex pickedUp("Autoplay: picked up (\\d+) coins at sea");
    return Total(output, pickedUp);
}

int DailyBonusCoins(const std::string& output) {
    static const std::regex collected("Autoplay: collected the daily bonus, (\\d+) coins");
    return Total(output, collected);
}

namespace {
// Calls read with the value column of the saved row of that key and kind, if there is one.
template <typename Read>
void ReadSaved(const std::string& dataDir, const std::string& key, const char* kind, Read read) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir + "/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ? AND kind = ?", -1, &stmt,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, kind, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) read(stmt);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}
}  // namespace

void SaveInts(const std::string& dataDir, const std::vector<std::pair<std::string, int>>& ints) {
    sqlite3* db = nullptr;
    if (sqlite3_open((dataDir + "/prefs.db").c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(
            db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)",
            nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?, 'int', ?)", -1, &stmt, nullptr) ==
            SQLITE_OK)
            for (const auto& [key, value] : ints) {
                sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(stmt, 2, value);
                sqlite3_step(stmt);
                sqlite3_reset(stmt);
            }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
}

long long SavedInt(const std::string& dataDir, const std::string& key, long long fallback) {
    long long value = fallback;
    ReadSaved(dataDir, key, "int", [&](sqlite3_stmt* row) { value = sqlite3_column_int64(row, 0); });
    return value;
}

std::string SavedString(const std::string& dataDir, const std::string& key, const std::string& fallback) {
    std::string value = fallback;
    ReadSaved(dataDir, key, "string", [&](sqlite3_stmt* row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        value.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
    });
    return value;
}

}  // namespace acceptance
