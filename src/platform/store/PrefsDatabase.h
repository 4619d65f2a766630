#pragma once
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/store/PrefValue.h"

struct sqlite3;

namespace engine {

// The settings file: <dataDir>/prefs.db, one SQLite table
// prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL).
class PrefsDatabase {
public:
    // Opens or creates the file (and its folder) and reads every row into `values`. A damaged file
    // is moved aside and replaced by an empty one. Returns nullptr, with the reason logged, when
    // no file can be used; `values` is then left as it was.
    static std::unique_ptr<PrefsDatabase> Open(const std::string& dataDir, PrefMap& values);

    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    // In one transaction: deletes every row first when `clearAll`, then writes each key of
    // `changed` as `values` holds it (a key missing from `values` is deleted). On failure the
    // file is left unchanged, the error is logged and false returned.
    bool Commit(const PrefMap& values, const std::set<std::string>& changed, bool clearAll);

    const std::filesystem::path& Path() const { return path_; }

private:
    PrefsDatabase(sqlite3* db, std::filesystem::path path);

    static std::unique_ptr<PrefsDatabase> Load(const std::filesystem::path& path, PrefMap& values);
    void EnsureLayout();
    PrefMap ReadRows();
    void WriteChanges(const PrefMap& values, const std::set<std::string>& changed, bool clearAll);

    sqlite3* db_;
    std::filesystem::path path_;
};

}  // namespace engine
