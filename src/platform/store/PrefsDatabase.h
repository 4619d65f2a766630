#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/store/PrefValue.h"
#include "platform/store/SqliteError.h"

struct sqlite3;

namespace engine {

// The settings file: <dataDir>/prefs.db, one SQLite table
// prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL).
// It runs in write-ahead-log mode with synchronous NORMAL: a commit costs no flush to the disk,
// and a killed process still loses no committed change. The log is kept small: it is copied into
// the file every few dozen pages and then starts over.
class PrefsDatabase {
public:
    // Opens or creates the file (and its folder) and reads every sound row into `values`. Rows
    // that are no setting are skipped and logged; a copy of the file with them is kept aside
    // once and they are removed from it. A file that is no settings file is moved aside and
    // replaced by an empty one. A lock held by another process is waited for up to `lockWait`,
    // here and at every commit. A file that cannot be written (a read-only folder) is read, and
    // logged once as read-only: its commits fail without more lines. Returns nullptr, with the
    // reason logged, when no file can be used; `values` is then left as it was.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& dataDir, PrefMap& values,
                                               std::chrono::milliseconds lockWait);

    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    // In one transaction: deletes every row first when `clearAll`, then writes each key of
    // `changed` as `values` holds it (a key missing from `values` is deleted). On failure the
    // file is left unchanged and false returned; the first of a run of failures is logged, and
    // after a lock that outlasted the wait the following commits do not wait again until one
    // succeeds. A commit that finds the disk full copies the log into the file and tries once more.
    bool Commit(const PrefMap& values, const std::set<std::string>& changed, bool clearAll);

    const std::filesystem::path& Path() const { return path_; }

private:
    struct Statements;
    struct Closer {
        void operator()(sqlite3* db) const;
    };

    PrefsDatabase(sqlite3* db, std::filesystem::path path, std::chrono::milliseconds lockWait);

    static std::unique_ptr<PrefsDatabase> Connect(const std::string& name, const std::filesystem::path& path,
                                                  int flags, std::chrono::milliseconds lockWait);
    static std::unique_ptr<PrefsDatabase> Load(const std::filesystem::path& path, PrefMap& values,
                                               std::chrono::milliseconds lockWait);
    bool ReadOnly() const;
    void EnsureLayout();
    PrefMap ReadRows();
    int LogUnsoundRows();
    void SetAsideUnsoundRows(int count);
    void UseWriteAheadLog();
    std::optional<SqliteError> TryCommit(const PrefMap& values, const std::set<std::string>& changed,
                                         bool clearAll);
    bool CopyLogIntoFile();
    void WriteChanges(const PrefMap& values, const std::set<std::string>& changed, bool clearAll);
    void FailedCommit(int code, const std::string& message);

    // Declared first, so destroyed last: the statements are finalized before the connection closes.
    std::unique_ptr<sqlite3, Closer> db_;
    std::filesystem::path path_;
    std::chrono::milliseconds lockWait_;
    std::unique_ptr<Statements> statements_;  // prepared once the layout is known
    bool failing_ = false;                    // the last commit failed
};

}  // namespace engine
