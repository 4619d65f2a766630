#include "sdk/MParseJsonConfig.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "platform/system/Application.h"
#include "sdk/MBuildParams.h"
#include "sdk/MProjectInfo.h"
#include "sdk/PackagedText.h"

namespace VQConfigsParser {

namespace {

using engine::JsonValue;

// Whether a value of the wrong kind gets a message of its own or only fails the file.
enum class WrongType { Reported, Unreported };

bool IsText(const JsonValue& v) { return v.IsString(); }
bool IsFlag(const JsonValue& v) { return v.IsBool(); }
bool IsRecord(const JsonValue& v) { return v.IsDictionary(); }
bool IsTextList(const JsonValue& v) { return v.IsList() && std::ranges::all_of(v.Items(), &JsonValue::IsString); }

// Reads one file's fields into its record. Every problem is logged as "<record>.<field><ending>",
// fails the file and asks the app to quit; reading then goes on with the next field.
class FieldCheck {
public:
    explicit FieldCheck(std::string record) : record_(std::move(record)) {}

    bool failed() const { return failed_; }

    // An empty message fails the file without a line of its own.
    void Fail(const std::string& message) {
        if (!message.empty()) engine::Debug::LogError(message);
        failed_ = true;
        engine::Application::Quit();
    }

    void LogSummary() const { engine::Debug::LogError(record_ + " parsing was finished with error(s)!"); }

    // The value under `key` when it is there and of the right kind; nullptr (after failing) if not.
    const JsonValue* Find(const JsonValue& object, const char* key, std::string_view field,
                          bool (*isKind)(const JsonValue&), WrongType wrongType = WrongType::Reported) {
        const JsonValue* v = object.Find(key);
        if (!v) {
            Fail(Message(field, " = Not found!"));
            return nullptr;
        }
        if (!isKind(*v)) {
            Fail(wrongType == WrongType::Reported ? Message(field, " = Incorrect input type!") : "");
            return nullptr;
        }
        return v;
    }

    void Text(const JsonValue& object, const char* key, std::string_view field, std::string& out) {
        const JsonValue* v = Find(object, key, field, IsText);
        if (!v) return;
        if (v->AsString().empty())
            Fail(Message(field, " = Empty field!"));
        else
            out = v->AsString();
    }

    void Flag(const JsonValue& object, const char* key, std::string_view field, bool& out) {
        if (const JsonValue* v = Find(object, key, field, IsFlag)) out = v->AsBool();
    }

    void Texts(const JsonValue& object, const char* key, std::string_view field, std::vector<std::string>& out,
               WrongType wrongType = WrongType::Reported) {
        if (const JsonValue* v = Find(object, key, field, IsTextList, wrongType))
            for (const JsonValue& item : v->Items()) out.push_back(item.AsString());
    }

private:
    std::string Message(std::string_view field, std::string_view ending) const {
        return record_ + "." + std::string(field) + std::string(ending);
    }

    std::string record_;
    bool failed_ = false;
};

// A good file replaces the holder, then raises the instance event and the waiting callbacks;
// a failed one only logs its summary and leaves the holder unloaded.
template <class Record>
void Finish(const FieldCheck& check, Record parsed, Record& holder, engine::Event<bool>& instanceEvent,
            engine::Event<bool>& waiting) {
    if (check.failed()) {
        check.LogSummary();
        return;
    }
    holder = std::move(parsed);
    holder._loaded = true;
    instanceEvent.Raise(false);
    waiting.Raise(false);
}

}  // namespace

MParseJsonConfig::Statics& MParseJsonConfig::S() { return engine::PerRun<Statics>(); }

void MParseJsonConfig::ParseConfigFile(TypeJson type, ParserDelegate callBack) {
    bool loaded = false;
    engine::Event<bool>* waiting = nullptr;
    switch (type) {
        case TypeJson::ProjectInfo:
            loaded = MProjectInfo::Get()._loaded;
            waiting = &S().onProjectInfoParsed;
            break;
        case TypeJson::BuildParams:
            loaded = MBuildParams::Get()._loaded;
            waiting = &S().onBuildParamsParsed;
            break;
        default: return;
    }
    if (loaded) {
        if (callBack) callBack(false);
        return;
    }
    if (callBack) waiting->Subscribe(std::move(callBack));
    engine::GameObject::Create("MParseJsonConfig")->AddComponent<MParseJsonConfig>();
}

void MParseJsonConfig::Start() {
    auto& s = S();
    if (s.instance) return;  // one reader per run; later ones stay idle
    s.instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    StartCoroutine(ReadFile("vq_builds.txt", &MParseJsonConfig::ParseBuildParams));
    StartCoroutine(ReadFile("vq_project.txt", &MParseJsonConfig::ParseProjectInfo));
}

engine::Routine MParseJsonConfig::ReadFile(std::string fileName, void (MParseJsonConfig::*parse)(const std::string&)) {
    auto file = std::make_shared<PackagedText>();
    co_await ReadPackagedText(std::move(fileName), file);
    // An unreadable file reads as empty text, which fails like any text that is not JSON.
    (this->*parse)(file->text);
}

void MParseJsonConfig::ParseBuildParams(const std::string& text) {
    FieldCheck check("MBuildParams");
    MBuildParams parsed;
    const auto root = engine::Json::Deserialize(text);
    const JsonValue* list = root ? root->Find("build_params") : nullptr;
    const JsonValue* params = list && !list->Items().empty() ? &list->Items().front() : nullptr;
    if (!params || !params->IsDictionary()) {
        check.Fail("build_params field not found!");
    } else {
        check.Texts(*params, "language", "language", parsed.language, WrongType::Unreported);
        check.Text(*params, "bundle", "bundle", parsed.bundle);
        check.Text(*params, "innerID", "innerID", parsed.innerID);
        check.Text(*params, "platform", "platform", parsed.platform);
        check.Text(*params, "payment", "payment", parsed.payment);
        check.Flag(*params, "unlock", "unlock", parsed.unlock);
        check.Flag(*params, "has_banner", "hasBanner", parsed.hasBanner);
    }
    Finish(check, std::move(parsed), MBuildParams::Get(), BuildParamsParsed, S().onBuildParamsParsed);
}

void MParseJsonConfig::ParseProjectInfo(const std::string& text) {
    FieldCheck check("MProjectInfo");
    MProjectInfo parsed;
    const auto root = engine::Json::Deserialize(text);
    const JsonValue* info = root ? root->Find("project_info") : nullptr;
    if (!info || !info->IsDictionary()) {
        check.Fail("project_info field not found!");
    } else {
        check.Texts(*info, "available_languages", "availableLanguages", parsed.availableLanguages);
        check.Text(*info, "banner_method", "bannerMethod", parsed.bannerMethod);
        if (const JsonValue* position =
                check.Find(*info, "banner_position", "bannerPosition", IsRecord, WrongType::Unreported)) {
            check.Text(*position, "x", "bannerPosition.x", parsed.bannerPosition.x);
            check.Text(*position, "y", "bannerPosition.y", parsed.bannerPosition.y);
        }
        check.Text(*info, "orientation", "orientation", parsed.orientation);
        check.Texts(*info, "resolutions", "resolutions", parsed.resolutions);
    }
    Finish(check, std::move(parsed), MProjectInfo::Get(), ProjectInfoParsed, S().onProjectInfoParsed);
}

}  // namespace VQConfigsParser
