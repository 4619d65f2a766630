#include "platform/store/PrefsDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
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

// 1 for a row that is a setting: a text key, a known kind and a value of that kind (an int in 32
// bits; a float within float range, or infinite), else 0, never NULL. One definition serves the
// reading, the logging and the removal of rows.
constexpr std::string_view kSoundRow =
    "(typeof(key) = 'text' AND CASE kind"
    " WHEN 'int' THEN typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647"
    " WHEN 'float' THEN typeof(value) = 'integer' OR (typeof(value) = 'real' AND"
    " (abs(value) <= 3.4028234663852886e38 OR abs(value) = 9e999))"
    " WHEN 'string' THEN typeof(value) = 'text'"
    " ELSE 0 END)";

bool IsDamage(const SqliteError& error) {
    return error.Code() == SQLITE_CORRUPT || error.Code() == SQLITE_NOTADB;
}

bool IsLock(int code) { return code == SQLITE_BUSY || code == SQLITE_LOCKED; }

// The log is copied into the file once it holds this many pages (a save writes one or two), and
// cut back to their size when it starts over: a small, bounded log on a small disk, and only one
// save in that many pays for the copy's flushes.
constexpr int kLogPages = 32;
constexpr int kPageBytes = 4096;

// A URI that opens the file read-only as a file that nothing changes: no lock, no log.
std::string ImmutableUri(const fs::path& path) {
    std::error_code noWorkingFolder;
    fs::path full = fs::absolute(path, noWorkingFolder);
    if (noWorkingFolder) full = path;  // SQLite takes it as relative, as the store did
    std::string uri = "file:";
    for (const char c : full.lexically_normal().string()) {
        if (c == '%' || c == '?' || c == '#')
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else
            uri += c;
    }
    return uri + "?immutable=1";
}

// A sound row's value as its kind.
PrefValue ReadValue(std::string_view kind, const SqliteStatement& row, int column) {
    if (kind == kKindNames[0]) return static_cast<int>(row.ColumnInteger(column));
    if (kind == kKindNames[1]) return static_cast<float>(row.ColumnReal(column));
    return row.ColumnText(column);
}

// Runs a statement on (?1 key, ?2 kind, ?3 value); returns the rows it changed.
int Write(SqliteStatement& statement, const std::string& key, const PrefValue& value) {
    statement.BindText(1, key).BindText(2, kKindNames[value.index()]);
    if (const int* number = std::get_if<int>(&value))
        statement.BindInteger(3, *number);
    else if (const float* real = std::get_if<float>(&value))
        statement.BindReal(3, *real);
    else
        statement.BindText(3, std::get<std::string>(value));
    statement.Run();
    return statement.Changes();
}

}  // namespace

// The statements of every commit.
struct PrefsDatabase::Statements {
    explicit Statements(sqlite3* db)
        : begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT"),
          removeAll(db, "DELETE FROM prefs"),
          update(db, "UPDATE prefs SET kind = ?2, value = ?3 WHERE key = ?1"),
          insert(db, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"),
          remove(db, "DELETE FROM prefs WHERE key = ?1") {}

    SqliteStatement begin, commit, removeAll, update, insert, remove;
};

void PrefsDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

PrefsDatabase::PrefsDatabase(sqlite3* db, fs::path path, std::chrono::milliseconds lockWait)
    : db_(db), path_(std::move(path)), lockWait_(lockWait) {}

PrefsDatabase::~PrefsDatabase() = default;

std::unique_ptr<PrefsDatabase> PrefsDatabase::Open(const std::string& dataDir, PrefMap& values,
                                                   std::chrono::milliseconds lockWait) {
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
        return Load(path, values, lockWait);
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
        return Load(path, values, lockWait);
    } catch (const std::exception& e) {
        Debug::LogError(
            fmt::format("Settings: {} is damaged ({}) and cannot be replaced ({}); settings stay in "
                        "memory only",
                        path.string(), damage, e.what()));
        return nullptr;
    }
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Connect(const std::string& name, const fs::path& path,
                                                      int flags, std::chrono::milliseconds lockWait) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &handle, flags, nullptr);
    std::unique_ptr<PrefsDatabase> database(
        new PrefsDatabase(handle, path, lockWait));  // closes the handle on failure
    if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(handle));
    sqlite3_busy_timeout(handle, static_cast<int>(lockWait.count()));
    return database;
}

std::unique_ptr<PrefsDatabase> PrefsDatabase::Load(const fs::path& path, PrefMap& values,
                                                   std::chrono::milliseconds lockWait) {
    auto database = Connect(path.string(), path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, lockWait);
    try {
        database->EnsureLayout();
    } catch (const SqliteError& e) {
        // A file in write-ahead-log mode in a folder that cannot be written: SQLite cannot make the
        // log's index there (it can only use one that a killed run left), so the file is read as
        // it stands, without its log.
        if (e.Code() != SQLITE_CANTOPEN || !database->ReadOnly()) throw;
        database = Connect(ImmutableUri(path), path, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, lockWait);
        database->EnsureLayout();
    }
    PrefMap rows = database->ReadRows();
    // Switched after reading, so that a file found damaged is moved aside as it was.
    database->UseWriteAheadLog();
    database->statements_ = std::make_unique<Statements>(database->db_.get());
    if (database->ReadOnly()) {
        Debug::LogError(fmt::format(
            "Settings: {} is read-only: saves cannot be written; the changes stay in memory", path.string()));
        database->failing_ = true;  // every commit will fail, and that is said now
    }
    values = std::move(rows);
    return database;
}

bool PrefsDatabase::ReadOnly() const { return sqlite3_db_readonly(db_.get(), "main") == 1; }

// An empty file gets the table; a prefs table needs the three columns (more are allowed).
void PrefsDatabase::EnsureLayout() {
    std::vector<std::string> columns;
    SqliteStatement info(db_.get(), "SELECT name FROM pragma_table_info('prefs')");
    while (info.Step()) columns.push_back(info.ColumnText(0));
    if (!columns.empty()) {
        for (const char* needed : {"key", "kind", "value"})
            if (std::find(columns.begin(), columns.end(), needed) == columns.end())
                throw Damage(fmt::format("the prefs table has no column '{}'", needed));
        return;
    }

    SqliteStatement objects(db_.get(), "SELECT count(*) FROM sqlite_master");
    objects.Step();
    if (objects.ColumnInteger(0) != 0) throw Damage("it holds other tables and no prefs table");
    SqliteStatement::Execute(db_.get(), kCreateTable);
}

PrefMap PrefsDatabase::ReadRows() {
    PrefMap rows;
    {
        SqliteStatement select(db_.get(),
                               fmt::format("SELECT key, kind, value FROM prefs WHERE {}", kSoundRow));
        while (select.Step()) rows.emplace(select.ColumnText(0), ReadValue(select.ColumnText(1), select, 2));
    }
    if (const int unsound = LogUnsoundRows(); unsound > 0) SetAsideUnsoundRows(unsound);
    return rows;
}

int PrefsDatabase::LogUnsoundRows() {
    SqliteStatement select(
        db_.get(),
        fmt::format("SELECT quote(key), quote(kind), typeof(value) FROM prefs WHERE {} IS NOT 1", kSoundRow));
    int count = 0;
    for (; select.Step(); ++count)
        Debug::LogError(fmt::format("Settings: skipped the row {} of {}: kind {} with a value of type {}",
                                    select.ColumnText(0), path_.string(), select.ColumnText(1),
                                    select.ColumnText(2)));
    return count;
}

// Keeps the skipped rows in a copy of the file and removes them from it, so that the next start
// finds the file clean instead of making one more copy. Either both happen or neither.
void PrefsDatabase::SetAsideUnsoundRows(int count) {
    fs::path copy;
    try {
        SqliteStatement::Execute(db_.get(), "BEGIN IMMEDIATE");  // no other writer while copying
        copy = DamagedFile::CopyAside(path_, std::chrono::system_clock::now());
        SqliteStatement::Execute(db_.get(), fmt::format("DELETE FROM prefs WHERE {} IS NOT 1", kSoundRow));
        SqliteStatement::Execute(db_.get(), "COMMIT");
        Debug::Log(fmt::format("Settings: kept a copy of {} with its {} skipped rows in {}", path_.string(),
                               count, copy.string()));
    } catch (const std::exception& e) {
        if (sqlite3_get_autocommit(db_.get()) == 0)
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        std::error_code ignored;
        if (!copy.empty()) {
            fs::remove(copy, ignored);
            fs::remove(copy.string() + "-wal", ignored);
        }
        Debug::LogError(
            fmt::format("Settings: the {} skipped rows stay in {} ({})", count, path_.string(), e.what()));
    }
}

// A file that cannot switch now (read-only, say) keeps its journal: slower commits, same data.
void PrefsDatabase::UseWriteAheadLog() {
    try {
        SqliteStatement::Execute(db_.get(), "PRAGMA journal_mode = WAL");
    } catch (const SqliteError& e) {
        if (IsDamage(e)) throw;
    }
    SqliteStatement::Execute(db_.get(), "PRAGMA synchronous = NORMAL");
    SqliteStatement::Execute(db_.get(), fmt::format("PRAGMA wal_autocheckpoint = {}", kLogPages));
    SqliteStatement::Execute(db_.get(),
                             fmt::format("PRAGMA journal_size_limit = {}", kLogPages * kPageBytes));
}

bool PrefsDatabase::Commit(const PrefMap& values, const std::set<std::string>& changed, bool clearAll) {
    std::optional<SqliteError> failure = TryCommit(values, changed, clearAll);
    // A full disk may leave the log no room to grow while the log's own room is enough: once its
    // frames are in the file, the next transaction writes the log from its start again.
    if (failure && failure->Code() == SQLITE_FULL && CopyLogIntoFile())
        failure = TryCommit(values, changed, clearAll);
    if (failure) {
        FailedCommit(failure->Code(), failure->what());
        return false;
    }
    if (std::exchange(failing_, false)) {
        sqlite3_busy_timeout(db_.get(), static_cast<int>(lockWait_.count()));
        Debug::Log(fmt::format("Settings: saving to {} works again", path_.string()));
    }
    return true;
}

std::optional<SqliteError> PrefsDatabase::TryCommit(const PrefMap& values,
                                                    const std::set<std::string>& changed, bool clearAll) {
    try {
        statements_->begin.Run();
        WriteChanges(values, changed, clearAll);
        statements_->commit.Run();
        return std::nullopt;
    } catch (const SqliteError& e) {
        if (sqlite3_get_autocommit(db_.get()) == 0)
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return e;
    }
}

bool PrefsDatabase::CopyLogIntoFile() {
    return sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) ==
           SQLITE_OK;
}

void PrefsDatabase::FailedCommit(int code, const std::string& message) {
    // A lock that outlasted one wait would stall every frame that saves: retry without waiting.
    if (IsLock(code)) sqlite3_busy_timeout(db_.get(), 0);
    if (std::exchange(failing_, true)) return;
    Debug::LogError(
        fmt::format("Settings: cannot save to {} ({}); the changes stay in memory", path_.string(), message));
}

void PrefsDatabase::WriteChanges(const PrefMap& values, const std::set<std::string>& changed, bool clearAll) {
    if (clearAll) statements_->removeAll.Run();
    for (const auto& key : changed) {
        const auto it = values.find(key);
        if (it == values.end()) {
            statements_->remove.BindText(1, key).Run();
            continue;
        }
        // An update in place touches one page; a replace would move the row and its index entry.
        if (Write(statements_->update, key, it->second) == 0) Write(statements_->insert, key, it->second);
    }
}

}  // namespace engine
