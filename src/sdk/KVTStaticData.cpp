#include "sdk/KVTStaticData.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"
#include "platform/json/JsonNode.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Guid.h"
#include "sdk/PackagedText.h"
#include "sdk/VQBuildParamsInside.h"

using engine::PlayerPrefs;

namespace {
// The domain under `key` of "wyn", or "error" with its log line when it is missing.
std::string Domain(const engine::JsonNode& wyn, const char* key) {
    if (wyn.HasKey(key)) return wyn[key].Value();
    engine::Debug::LogError(std::string(key) + " не найден");
    return "error";
}
}  // namespace

KVTStaticData::Statics& KVTStaticData::S() { return engine::PerRun<Statics>(); }

std::string KVTStaticData::GetMod() {
    return VQConfigsParser::VQBuildParamsInside::Get().build_type == "release" ? "live" : "test";
}

std::string KVTStaticData::GetUniqueID() {
    if (PlayerPrefs::HasKey(UNIQUE_ID_KEY)) return PlayerPrefs::GetString(UNIQUE_ID_KEY);
    const std::string id = engine::Guid::NewText();
    PlayerPrefs::SetString(UNIQUE_ID_KEY, id);
    PlayerPrefs::Save();
    return id;
}

bool KVTStaticData::UpdateVersionApp() {
    auto& s = S();
    if (s.update_version.empty()) {
        if (PlayerPrefs::HasKey(VERSION_APP_KEY) &&
            PlayerPrefs::GetString(VERSION_APP_KEY) == s.version_app) {
            s.update_version = "false";
        } else {
            PlayerPrefs::SetString(VERSION_APP_KEY, s.version_app);
            PlayerPrefs::Save();
            s.update_version = "true";
        }
    }
    return s.update_version == "true";
}

void KVTStaticData::parse_app_config() {
    const auto file = VQConfigsParser::ReadPackagedTextNow(APP_CONFIG_FILE_NAME);
    if (!file.read) throw std::runtime_error("Could not read the packaged file " + file.path);
    const engine::JsonNode wyn = engine::JsonNode::Parse(file.text)["wyn"];
    auto& s = S();
    // Each read starts the list afresh, so a second read does not repeat the providers.
    s.listProvider.clear();
    const engine::JsonNode options = wyn["options"];
    for (const auto& option : options.AsArray().Children())
        s.listProvider.push_back(option["provider"].Value());
    s.options_wyn = options.ToString();
    s.reserve_wyn_domain = Domain(wyn, "reserve_wyn_domain");
    s.main_wyn_domain = Domain(wyn, "main_wyn_domain");
}
