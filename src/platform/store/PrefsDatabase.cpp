#include "platform/store/PrefsDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/store/DamagedFile.h"
#include "platform/store/SqliteError.h"
#include "platform/store/SqliteStatement.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Content that cannot be our settings file.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), "
    "value NOT NULL)";

// In the order of PrefValue's alternatives.
constexpr std::array<std::string_view, 3> kKindNames = {"int", "float", "string"};

bool IsDamage(const SqliteError& error) {
    return error.Code() == SQLITE_CORRUPT || error.Code() == SQLITE_NOTADB;
}

// The row's value as its kind, or nullopt when the kind is unknown or the value does not fit it.
std::optional<PrefValue> ReadValue(std::string_view kind, const SqliteStatement& row, int column) {
    const int type = row.ColumnType(column);
    if (kind == kKindNames[0] && type == SQLITE_INTEGER) {
        const std::int64_t number = row.ColumnInteger(column);
        if (std::in_range<int>(number)) return static_cast<int>(number);
    } else if (kind == kKindNames[1] && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return static_cast<float>(row.ColumnReal(column));
    } else if (kind == kKindNames[2] && type == SQLITE_TEXT) {
        return row.ColumnText(column);
    }
    return std::nullopt;
}

void BindValue(SqliteStatement& statement, int index, const PrefValue& value) {
    if (const int* number = std::get_if<int>(&value))
        statement.BindInteger(index, *number);
    else if (const float* real = std::get_if<float>(&value))
        statement.BindReal(index, *real);
    else
        statement.BindText(index, std::get<std::string>(value));
}

}  // namespace

PrefsDatabase::PrefsDatabase(sqlite3* db, fs::path path) : db_(db), path_(std::move(path)) {}

PrefsDatabase::~PrefsDatabase() { sqlite3_close(db_); }

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& dataDir, PrefMap& values) {
    const fs::path path = fs::path(dataDir) / "prefs.db";
    std::error_code folderError;
    fs::create_directories(dataDir, folderError);
    if (folderError) {
        Debug::LogError(
            fmt::format("Settings: cannot create the folder {} ({}); settings stay in memory only", dataDir,
                        folderError.message()));
        return nullptr;
    }

    std::string damage;
    try {
        return Load(path, values);
    } catch (const Damage& e) {
        damage = e.what();
    } catch (const SqliteError& e) {
        // Other failures (busy, locked, no permission) leave a possibly healthy file alone.
        if (!IsDamage(e)) {
            Debug::LogError(fmt::format("Settings: cannot open {} ({}); settings stay in memory only",
                                        path.string(), e.what()));
            return nullptr;
        }
        damage = e.what();
    }

    try {
        const fs::path aside = DamagedFile::MoveAside(path, std::chrono::system_clock::now());
        Debug::LogError(
            fmt::format("Settings: {} is damaged ({}); moved it to {} and starting with empty settings",
                        path.string(), damage, aside.string()));
        return Load(path, values);
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("Settings: {} is damaged ({}) and cannot be replaced ({}); settings stay in "
                        "memory only",
                        path.string(), damage, e.what()));
        return nullptr;
    }
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Load(const fs::path& path, PrefMap& values) {
    sqlite3* handle = nullptr;
    const int result =
        sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PrefsDatabase> database(new PrefsDatabase(handle, path));  // closes the handle on failure
    if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(handle));
    database->EnsureLayout();
    values = database->ReadRows();
    return database;
}

// An empty file gets the table; any other layout is not ours.
void PrefsDatabase::EnsureLayout() {
    std::vector<std::string> columns;
    SqliteStatement info(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    while (info.Step()) columns.push_back(info.ColumnText(0));
    if (columns == std::vector<std::string>{"key", "kind", "value"}) return;
    if (!columns.empty()) throw Damage("the prefs table has other columns");

    SqliteStatement objects(db_, "SELECT count(*) FROM sqlite_master");
    objects.Step();
    if (objects.ColumnInteger(0) != 0) throw Damage("it holds other tables and no prefs table");
    SqliteStatement::Execute(db_, kCreateTable);
}

PrefMap PrefsDatabase::ReadRows() {
    PrefMap rows;
    SqliteStatement select(db_, "SELECT key, kind, value FROM prefs");
    while (select.Step()) {
        if (select.ColumnType(0) != SQLITE_TEXT) throw Damage("a row has no text key");
        std::string key = select.ColumnText(0);
        const std::string kind = select.ColumnText(1);
        auto value = ReadValue(kind, select, 2);
        if (!value) throw Damage(fmt::format("the row '{}' (kind '{}') is not a valid setting", key, kind));
        rows.emplace(std::move(key), std::move(*value));
    }
    return rows;
}

bool PrefsDatabase::Commit(const PrefMap& values, const std::set<std::string>& changed, bool clearAll) {
    try {
        SqliteStatement::Execute(db_, "BEGIN IMMEDIATE");
        WriteChanges(values, changed, clearAll);
        SqliteStatement::Execute(db_, "COMMIT");
        return true;
    } catch (const SqliteError& e) {
        if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        Debug::LogError(fmt::format("Settings: cannot save to {} ({}); the changes stay in memory",
                                    path_.string(), e.what()));
        return false;
    }
}

void PrefsDatabase::WriteChanges(const PrefMap& values, const std::set<std::string>& changed, bool clearAll) {
    if (clearAll) SqliteStatement::Execute(db_, "DELETE FROM prefs");
    SqliteStatement store(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    SqliteStatement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    for (const auto& key : changed) {
        const auto it = values.find(key);
        if (it == values.end()) {
            remove.BindText(1, key).Run();
            continue;
        }
        store.BindText(1, key).BindText(2, kKindNames[it->second.index()]);
        BindValue(store, 3, it->second);
        store.Run();
    }
}

}  // namespace engine
