/*
 * Serves settings from a map in memory and records which keys changed, so that Save tells the
 * database just what to write. Put and DeleteKey add to the changed keys, DeleteAll replaces them
 * with one flag, and Save clears both after a commit that worked. Reads use the map alone.
 */
#include "platform/store/KeyValueStore.h"

#include <utility>

#include "platform/store/PrefsDatabase.h"

namespace engine {

// Defaulted here, where PrefsDatabase is a complete type, as the unique_ptr's deleter needs.
KeyValueStore::KeyValueStore() = default;
KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::Open(const std::string& dataDir, std::chrono::milliseconds lockWait) {
    database_.reset();
    values_.clear();
    changed_.clear();
    clearAll_ = false;
    opened_ = true;
    database_ = PrefsDatabase::Open(dataDir, values_, lockWait);
    return database_ != nullptr;
}

template <class T>
T KeyValueStore::Get(const std::string& key, T defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Kinds are not converted: a key set to the int 3 reads through GetFloat as the default.
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

void KeyValueStore::Put(const std::string& key, PrefValue value) {
    values_.insert_or_assign(key, std::move(value));
    changed_.insert(key);
}

void KeyValueStore::SetInt(const std::string& key, int value) { Put(key, value); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Put(key, value); }
void KeyValueStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool KeyValueStore::HasKey(const std::string& key) const { return values_.contains(key); }

void KeyValueStore::DeleteKey(const std::string& key) {
    // Memory mirrors the file, so a key missing here has nothing to delete there.
    if (values_.erase(key) > 0) changed_.insert(key);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    // The flag covers all earlier changes. Keys set afterwards are listed again, and the commit
    // empties the table before it writes them. DeleteAll and then two new keys count as 3 unsaved
    // changes.
    changed_.clear();
    clearAll_ = true;
}

std::size_t KeyValueStore::UnsavedChanges() const {
    return opened_ ? changed_.size() + (clearAll_ ? 1 : 0) : 0;
}

bool KeyValueStore::Save() {
    if (batches_ > 0) {
        saveAsked_ = true;
        return true;
    }
    if (!database_ || (changed_.empty() && !clearAll_)) return true;
    if (!database_->Commit(values_, changed_, clearAll_)) return false;
    changed_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace engine
