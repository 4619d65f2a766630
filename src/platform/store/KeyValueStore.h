#pragma once
#include <chrono>
#include <cstddef>
#include <memory>
#include <set>
#include <string>

#include "platform/store/PrefValue.h"

namespace engine {

class PrefsDatabase;
class SaveBatch;

// The engine's settings: int, float and string values by key, kept in memory and written to
// <dataDir>/prefs.db on Save. Without a file (never opened, or the file cannot be used) it
// works in memory only. Not thread-safe: use it from one thread.
class KeyValueStore {
public:
    KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    // How long a lock that another process holds on the file is waited for.
    static constexpr std::chrono::milliseconds kLockWait{5000};

    // Loads every setting of <dataDir>/prefs.db, replacing what is in memory (unsaved changes
    // are dropped); creates the folder and file when missing. Rows that are no setting are
    // skipped and logged; a file that is no settings file is moved aside and the store starts
    // empty. False, logged, when no file can be used (also when it is still locked after
    // `lockWait`): the store then works in memory only.
    bool Open(const std::string& dataDir, std::chrono::milliseconds lockWait = kLockWait);

    // The default when the key is missing or holds another kind.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // A set replaces the key's value and kind.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last save in one transaction. False when that fails (the
    // first of a run of failures is logged); the values stay in memory and the next Save tries
    // again. Without a file it does nothing and returns true. While a SaveBatch lives it only
    // asks for a save at the batch's end, and returns true.
    bool Save();

    // The changes since the last save that worked: keys set or deleted, and a DeleteAll. They
    // count only for a store opened on a folder (one that was never opened keeps everything in
    // memory by design), also when its file could not be used.
    std::size_t UnsavedChanges() const;

private:
    friend class SaveBatch;

    template <class T>
    T Get(const std::string& key, T defaultValue) const;
    void Put(const std::string& key, PrefValue value);

    PrefMap values_;
    std::set<std::string> changed_;  // keys set or deleted since the last save
    bool clearAll_ = false;          // DeleteAll since the last save
    int batches_ = 0;                // SaveBatch objects alive
    bool saveAsked_ = false;         // a Save came while they lived
    bool opened_ = false;            // Open was called: the values belong in a file
    std::unique_ptr<PrefsDatabase> database_;
};

}  // namespace engine
