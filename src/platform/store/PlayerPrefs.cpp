/*
 * Static front for a KeyValueStore: each call fetches the store through Store() and passes its
 * arguments on unchanged, so the rules for missing keys, kinds and saving are the store's.
 */
#include "platform/store/PlayerPrefs.h"

#include "platform/core/RunState.h"

namespace engine {

KeyValueStore& PlayerPrefs::Store() { return PerRun<KeyValueStore>(); }

// Leaves the lock wait at the store's default of 5000 ms.
bool PlayerPrefs::Open(const std::string& dataDir) { return Store().Open(dataDir); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
// True does not prove a write: it also comes back without a file, or while a SaveBatch postpones
// the save.
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace engine
