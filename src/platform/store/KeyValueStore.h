#pragma once
#include <memory>
#include <set>
#include <string>

#include "platform/store/PrefValue.h"

namespace engine {

class PrefsDatabase;

// The engine's settings: int, float and string values by key, kept in memory and written to
// <dataDir>/prefs.db on Save. Without a file (never opened, or the file cannot be used) it
// works in memory only. Not thread-safe: use it from one thread.
class KeyValueStore {
public:
    KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    ~KeyValueStore();

    // Loads every setting of <dataDir>/prefs.db, replacing what is in memory (unsaved changes
    // are dropped); creates the folder and file when missing. A damaged file is moved aside and
    // the store starts empty. False, logged, when no file can be used.
    bool Open(const std::string& dataDir);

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

    // Writes every change since the last save in one transaction. False, logged, when that
    // fails; the values stay in memory and the next Save tries again. Without a file it does
    // nothing and returns true.
    bool Save();

private:
    template <class T>
    T Get(const std::string& key, T defaultValue) const;
    void Put(const std::string& key, PrefValue value);

    PrefMap values_;
    std::set<std::string> changed_;  // keys set or deleted since the last save
    bool clearAll_ = false;          // DeleteAll since the last save
    std::unique_ptr<PrefsDatabase> database_;
};

}  // namespace engine
