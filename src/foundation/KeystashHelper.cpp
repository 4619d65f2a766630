/*
 * Wraps the key-value store so that each setter also asks for a save, while getters return the
 * caller's default for a missing key. Compound values are spread over suffixed keys and saved
 * once, after their last component.
 */
#include "foundation/KeystashHelper.h"

#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

int KeystashHelper::GetInt(const std::string& key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}

float KeystashHelper::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

std::string KeystashHelper::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

void KeystashHelper::SetInt(const std::string& key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

void KeystashHelper::SetFloat(const std::string& key, float value) {
    PlayerPrefs::SetFloat(key, value);
    PlayerPrefs::Save();
}

void KeystashHelper::SetString(const std::string& key, const std::string& value) {
    PlayerPrefs::SetString(key, value);
    PlayerPrefs::Save();
}

// A missing key reads as false.
bool KeystashHelper::GetBool(const std::string& key) { return PlayerPrefs::GetInt(key, 0) != 0; }

// Saves through SetInt, so it needs no Save of its own.
void KeystashHelper::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

// Each missing component falls back separately, so a partly stored vector mixes stored and default
// values.
engine::Vector3 KeystashHelper::GetVector3(const std::string& key, engine::Vector3 defaultValue) {
    return {PlayerPrefs::GetFloat(key + ".x", defaultValue.x),
            PlayerPrefs::GetFloat(key + ".y", defaultValue.y),
            PlayerPrefs::GetFloat(key + ".z", defaultValue.z)};
}

void KeystashHelper::SetVector3(const std::string& key, engine::Vector3 value) {
    PlayerPrefs::SetFloat(key + ".x", value.x);
    PlayerPrefs::SetFloat(key + ".y", value.y);
    PlayerPrefs::SetFloat(key + ".z", value.z);
    PlayerPrefs::Save();
}

engine::Quaternion KeystashHelper::GetQuaternion(const std::string& key, engine::Quaternion defaultValue) {
    return {
        PlayerPrefs::GetFloat(key + ".x", defaultValue.x), PlayerPrefs::GetFloat(key + ".y", defaultValue.y),
        PlayerPrefs::GetFloat(key + ".z", defaultValue.z), PlayerPrefs::GetFloat(key + ".w", defaultValue.w)};
}

// Shares the ".x", ".y" and ".z" suffixes with SetVector3, so a vector and a rotation must not use
// the same key.
void KeystashHelper::SetQuaternion(const std::string& key, engine::Quaternion value) {
    PlayerPrefs::SetFloat(key + ".x", value.x);
    PlayerPrefs::SetFloat(key + ".y", value.y);
    PlayerPrefs::SetFloat(key + ".z", value.z);
    PlayerPrefs::SetFloat(key + ".w", value.w);
    PlayerPrefs::Save();
}

// Looks for the exact key: after SetVector3("pos", ...) it is "pos.x" that exists, not "pos".
// DeleteKey takes exact keys too.
bool KeystashHelper::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

void KeystashHelper::DeleteKey(const std::string& key) {
    PlayerPrefs::DeleteKey(key);
    PlayerPrefs::Save();
}

// Empties the whole store, including dates written through DateTimePrefs.
void KeystashHelper::DeleteAll() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}
