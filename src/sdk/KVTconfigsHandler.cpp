#include "sdk/KVTconfigsHandler.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"
#include "platform/net/WebRequest.h"
#include "platform/store/PlayerPrefs.h"
#include "sdk/EventManager.h"
#include "sdk/KVTStaticData.h"
#include "sdk/PackagedText.h"
#include "sdk/ServerAddresses.h"
#include "sdk/StringDictionary.h"

using engine::JsonNode;
using engine::PlayerPrefs;

namespace {

constexpr const char* kError = "error";

// The mode and the device id, fixed when the client is first used in a run.
struct Identity {
    std::string mod = KVTStaticData::GetMod();
    std::string uid = KVTStaticData::GetUniqueID();
};
const Identity& Ids() { return engine::PerRun<Identity>(); }

// Every character beyond ASCII (one UTF-8 sequence) becomes '?'.
std::string AsciiEncoded(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if ((c & 0xC0) != 0x80)  // the lead byte of a sequence; continuation bytes are dropped
            out += '?';
    }
    return out;
}

// {"mode": "<mod>","uid": "<uid>", "configs":<options>}, exactly so.
std::string RequestBody(const std::string& options) {
    return AsciiEncoded("{\"mode\": \"" + Ids().mod + "\",\"uid\": \"" + Ids().uid +
                        "\", \"configs\":" + options + "}");
}

// An answer worth storing: an object whose members each have a "version" text or number and a
// "config" object, one of them for a provider the request asked for. What a "config" holds is
// its reader's business.
bool IsConfiguration(const std::string& text) {
    JsonNode root;
    if (!JsonNode::TryParse(text, root) || !root.IsObject()) return false;
    for (const JsonNode& provider : root.Children()) {
        const JsonNode version = provider["version"];
        if (!(version.IsString() || version.IsNumber()) || !provider["config"].IsObject()) return false;
    }
    const auto& asked = KVTStaticData::S().listProvider;
    return std::ranges::any_of(asked, [&](const std::string& name) { return root.HasKey(name); });
}

// Provider i of the list is paired with the i-th member of the configuration, in text order.
void ReportVersions(const JsonNode& configuration) {
    auto versions = std::make_shared<Metrova::StringDictionary>();
    const auto& providers = KVTStaticData::S().listProvider;
    const auto members = configuration.IsObject() ? configuration.Children() : std::vector<JsonNode>{};
    for (std::size_t i = 0; i < providers.size() && i < members.size(); ++i)
        versions->Set(providers[i], members[i]["version"].Value());
    Metrova::EventManager::LogEvent(KVTconfigsHandler::INIT_BALANCER_EVENT, versions);
    Metrova::EventManager::SetCustomData(versions);
}

JsonNode Section(const JsonNode& root, const std::string& provider) { return root[provider]["config"]; }

// The parameter, or nothing (after the error line) when it is missing.
bool Find(const JsonNode& root, const std::string& provider, const std::string& param, JsonNode& out) {
    const JsonNode section = Section(root, provider);
    if (!section.HasKey(param)) {
        engine::Debug::LogError("Не Найден \"" + param + "\" параметр");
        return false;
    }
    out = section[param];
    return true;
}

}  // namespace

KVTconfigsHandler::Statics& KVTconfigsHandler::S() { return engine::PerRun<Statics>(); }

std::string KVTconfigsHandler::PackagedDefault() {
    const auto file = VQConfigsParser::ReadPackagedTextNow(DEFAULT_STORAGE_CONFIG_FILE_NAME);
    if (!file.read) throw std::runtime_error("Could not read the packaged file " + file.path);
    // Stored all the same, as it is; without this line a damaged copy would only show as no offers.
    if (!IsConfiguration(file.text))
        engine::Debug::LogError("The packaged configuration " + file.path + " is not a configuration");
    return file.text;
}

std::string KVTconfigsHandler::GetConfigs() {
    KVTStaticData::parse_app_config();
    auto& data = KVTStaticData::S();
    const std::string& host =
        ServerAddresses::S().configServer.empty() ? data.main_wyn_domain : ServerAddresses::S().configServer;
    auto request = engine::WebRequest::Post(host + data.url_wyn, RequestBody(data.options_wyn));
    request->SetRequestHeader("Content%20Type", "application/json");
    request->SetTimeout(data.url_timeOut);
    request->SetMaxBodyBytes(MAX_ANSWER_BYTES);
    request->SendBlocking();
    if (request->TimedOut()) {
        engine::Debug::Log("timeOut превышен");
        return kError;
    }
    S().postRequestResult = request->Text();
    if (request->Result() == engine::WebRequestResult::Success) {
        data.error_auth.clear();
        return request->Text();
    }
    data.error_auth = data.error_code_auth = request->Error();
    return kError;
}

void KVTconfigsHandler::KVTConfigs() {
    auto& s = S();
    if (KVTStaticData::S().one_call) return;
    Ids();
    // A configuration stored by an older version of the app is never used.
    if (KVTStaticData::UpdateVersionApp()) PlayerPrefs::DeleteKey(DEFAULT_STORAGE_CONFIGS_KEY);

    s.default_storage_configs_load = GetConfigs();
    // An answer that is no configuration must not replace a good stored copy.
    if (s.default_storage_configs_load != kError && !IsConfiguration(s.default_storage_configs_load)) {
        engine::Debug::LogError("The configuration server's answer is not a configuration");
        s.default_storage_configs_load = kError;
    }
    // Decided anew by each cycle: a cycle retried after a packaging error must not keep the
    // failure of the one before.
    s.balancer_config = s.default_storage_configs_load == kError ? kError : "";

    const bool failed = s.balancer_config == kError;
    std::string chosen;
    if (PlayerPrefs::HasKey(DEFAULT_STORAGE_CONFIGS_KEY))
        chosen =
            failed ? PlayerPrefs::GetString(DEFAULT_STORAGE_CONFIGS_KEY) : s.default_storage_configs_load;
    else
        chosen = failed ? PackagedDefault() : s.default_storage_configs_load;

    PlayerPrefs::SetString(DEFAULT_STORAGE_CONFIGS_KEY, chosen);
    PlayerPrefs::Save();
    s.jsonNode = JsonNode::Parse(chosen);
    ReportVersions(s.jsonNode);
    KVTStaticData::S().one_call = true;
}

std::string KVTconfigsHandler::GetParamToString(const std::string& provider, const std::string& param) {
    return Section(S().jsonNode, provider)[param].ToString();
}

int KVTconfigsHandler::GetParamToInt(const std::string& provider, const std::string& param) {
    JsonNode value;
    const JsonNode stored = JsonNode::Parse(PlayerPrefs::GetString(DEFAULT_STORAGE_CONFIGS_KEY));
    return Find(stored, provider, param, value) ? value.AsInt() : 0;
}

float KVTconfigsHandler::GetParamFloat(const std::string& provider, const std::string& param) {
    JsonNode value;
    return Find(S().jsonNode, provider, param, value) ? value.AsFloat() : 0.0f;
}

bool KVTconfigsHandler::GetParamBool(const std::string& provider, const std::string& param) {
    JsonNode value;
    return Find(S().jsonNode, provider, param, value) && value.AsBool();
}

JsonNode KVTconfigsHandler::GetParamObject(const std::string& provider, const std::string& param) {
    JsonNode value;
    return Find(S().jsonNode, provider, param, value) ? value : JsonNode("");
}

JsonNode KVTconfigsHandler::GetParamJSONArray(const std::string& provider, const std::string& param) {
    JsonNode value;
    return Find(S().jsonNode, provider, param, value) ? value.AsArray() : JsonNode::Array();
}
