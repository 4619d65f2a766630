#pragma once
#include <string>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

// The game's access to the key-value store: keys and values pass through unchanged, and every
// write is saved at once (while an engine::SaveBatch lives, when the batch ends). Booleans are integers
// (nonzero reads as true); vectors and rotations take one float key per component (key + ".x", ".y", ".z",
// ".w").
class KeystashHelper {
public:
    KeystashHelper() = delete;

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool GetBool(const std::string& key);
    static void SetBool(const std::string& key, bool value);

    static engine::Vector3 GetVector3(const std::string& key,
                                      engine::Vector3 defaultValue = engine::Vector3::Zero());
    static void SetVector3(const std::string& key, engine::Vector3 value);
    static engine::Quaternion GetQuaternion(const std::string& key,
                                            engine::Quaternion defaultValue = engine::Quaternion::Identity());
    static void SetQuaternion(const std::string& key, engine::Quaternion value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};
