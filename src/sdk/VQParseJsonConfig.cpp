/*
 * Turns the two packaged JSON files into the run-wide holders and tells the rest of the program
 * when both are ready. Start launches one ReadFile routine per file; each hands its text to its
 * parse function and then calls EndInit, which raises Init only once both holders are marked
 * loaded, so the files may finish in either order. A parse runs inside RunParse, where a failed
 * check or an exception is logged and the app is told to quit. Other code waits through isParseEnd
 * and then takes copies from the two getters.
 */
#include "sdk/VQParseJsonConfig.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/json/Json.h"
#include "platform/system/Application.h"
#include "sdk/PackagedText.h"

namespace VQConfigsParser {

using engine::JsonValue;

namespace {

// A failed check: its text is the message to log as it stands.
struct CheckFailed {
    std::string message;
};

// CheckFailed does not derive from std::exception, so RunParse can tell these messages, logged
// unchanged, from other exceptions, which get the reading-error prefix.
[[noreturn]] void Fail(std::string message) { throw CheckFailed{std::move(message)}; }

// Gives any JSON value a text form, so a list meant to hold strings may also hold other kinds: [1,
// true, null] becomes "1", "True" and "". Nested lists and objects come back as JSON text.
std::string TextOf(const JsonValue& v) {
    switch (v.Kind()) {
        case engine::JsonKind::String: return v.AsString();
        case engine::JsonKind::Integer: return std::to_string(v.AsInteger());
        case engine::JsonKind::Real: return engine::Json::Serialize(v);
        case engine::JsonKind::Bool: return v.AsBool() ? "True" : "False";
        case engine::JsonKind::Null: return "";
        default: return engine::Json::Serialize(v);
    }
}

std::vector<std::string> TextsOf(const JsonValue& list) {
    std::vector<std::string> out;
    for (const auto& item : list.Items()) out.push_back(TextOf(item));
    return out;
}

// A whole number read from a value's text; nothing when it is not one.
std::optional<int> WholeNumber(const JsonValue* v) {
    if (!v) return std::nullopt;
    if (v->IsInteger()) {
        const auto n = v->AsInteger();
        // Checked before narrowing to int: 3000000000 gives nothing instead of a wrapped number.
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int>(n);
    }
    if (v->IsReal()) {
        const double d = v->AsReal();
        // A real counts only when it has no fractional part: 3.0 gives 3, while 3.5 gives nothing
        // and the caller's default applies.
        if (d != static_cast<double>(static_cast<long long>(d)) || d < INT32_MIN || d > INT32_MAX) return std::nullopt;
        return static_cast<int>(d);
    }
    if (!v->IsString()) return std::nullopt;
    std::string text = v->AsString();
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text ends here, which also guarantees that text[0] below exists.
    if (first == std::string::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // std::from_chars does not accept a leading plus, so it is stepped over: " +42 " is trimmed to
    // "+42" and read as 42.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    int out = 0;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), out);
    // The whole text must be used up: "12px" stops at the p and gives nothing, as does a number
    // too large for int.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

// Accepts a JSON number or a text holding one; unlike WholeNumber it keeps fractions.
std::optional<float> DecimalNumber(const JsonValue* v) {
    if (!v) return std::nullopt;
    if (v->IsNumber()) return static_cast<float>(v->AsReal());
    if (!v->IsString()) return std::nullopt;
    const std::string& text = v->AsString();
    std::istringstream in(text);
    // The classic locale makes the dot the decimal separator whatever locale the program has set,
    // so "0.5" reads as 0.5 everywhere.
    in.imbue(std::locale::classic());
    float f = 0;
    in >> f;
    // Trailing white space is allowed but nothing else: "0.5 " passes, "0.5x" gives nothing.
    if (in.fail() || !(in >> std::ws).eof()) return std::nullopt;
    return f;
}

// Checks presence only. A missing key throws std::out_of_range rather than CheckFailed, so
// RunParse logs it with the reading-error prefix.
const JsonValue& Required(const JsonValue& dict, const char* key) {
    const JsonValue* v = dict.Find(key);
    if (!v) throw std::out_of_range(std::string("The given key '") + key + "' was not present in the dictionary.");
    return *v;
}

// A required non-empty text, optionally one of a list of allowed values.
std::string RequiredText(const JsonValue& dict, const char* key, const std::string& where,
                         const std::vector<std::string>* allowed = nullptr) {
    const JsonValue* v = dict.Find(key);
    if (!v) Fail(where + key + " field parsing failed!");
    const std::string& text = v->AsString();
    if (text.empty()) Fail(where + key + " field is empty!");
    // The prefix in `where` makes the message name the exact spot, as in "vq_project.txt:
    // project_info: banner_method field has invalid value!".
    if (allowed && !VQParseJsonConfig::IsValid(text, *allowed)) Fail(where + key + " field has invalid value!");
    return text;
}

// The result refers into the parsed tree, so it may be used only while the root value is alive;
// the callers copy the texts out at once through TextsOf.
const JsonValue& RequiredList(const JsonValue& dict, const char* key, const std::string& where) {
    const JsonValue* v = dict.Find(key);
    if (!v || !v->IsList()) Fail(where + key + " field parsing failed!");
    return *v;
}

// Nothing is converted: the text "true" or the number 1 takes the fallback just as a missing key
// does.
bool BoolOr(const JsonValue& dict, const char* key, bool fallback) {
    const JsonValue* v = dict.Find(key);
    return v && v->IsBool() ? v->AsBool() : fallback;
}

// Runs one file's parse, logging a failed check as it stands and any other failure as a
// reading error; either way the app quits.
bool RunParse(const std::function<void()>& parse) {
    auto& logger = VQParseJsonConfig::S().vqLogger;
    try {
        parse();
        return true;
    } catch (const CheckFailed& failed) {
        logger.LogError(failed.message);
    } catch (const std::exception& e) {
        logger.LogError(std::string("File reading error! Message: ") + e.what());
    }
    // Fields assigned before the failure stay in the holder. What marks a holder as usable is
    // _loaded, which each parse sets as its last step.
    engine::Application::Quit();
    return false;
}

}  // namespace

VQBuildParamsInside& VQBuildParamsInside::Get() { return engine::PerRun<VQBuildParamsInside>(); }

VQProjectInfoInside& VQProjectInfoInside::Get() { return engine::PerRun<VQProjectInfoInside>(); }

VQParseJsonConfig::Statics& VQParseJsonConfig::S() { return engine::PerRun<Statics>(); }

// The allowed values are compared exactly, including case: "release" passes, "Release" fails the
// parse.
const std::vector<std::string> VQParseJsonConfig::validValuesBuildType{"release", "test", "screenshot"};
const std::vector<std::string> VQParseJsonConfig::validValuesBannerMethod{"none", "file",  "check", "mapp",
                                                                          "xml",  "del",   "script"};
const std::vector<std::string> VQParseJsonConfig::validValuesBannerPositionX{"left", "center", "right"};
const std::vector<std::string> VQParseJsonConfig::validValuesBannerPositionY{"top", "center", "bottom"};
const std::vector<std::string> VQParseJsonConfig::validValuesOrientation{"ll", "lr", "p", "pud", "ar"};

bool VQParseJsonConfig::IsValid(const std::string& element, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

// Works before and after the files are read: once both are in, the callback runs at once inside
// this call; until then it waits for Init. An empty callback is ignored.
void VQParseJsonConfig::isParseEnd(std::function<void()> callback) {
    if (!callback) return;
    if (S().isInit)
        callback();
    else
        S().Init.Subscribe(std::move(callback));
}

void VQParseJsonConfig::EnsureReader() {
    // The instance is recorded in Start, not on creation, so two calls before the first Start make
    // two objects; the second one to start destroys itself.
    if (!S().instance) engine::GameObject::Create("VQConfigsParser")->AddComponent<VQParseJsonConfig>();
}

void VQParseJsonConfig::EndInit() {
    auto& s = S();
    // Called after each file. The first call normally ends here because the other holder is not
    // loaded yet, and isInit keeps Init from being raised twice.
    if (s.isInit || !VQBuildParamsInside::Get()._loaded || !VQProjectInfoInside::Get()._loaded) return;
    // Set before raising, so a callback that itself calls isParseEnd runs its new callback at once
    // instead of waiting for an event that will not come again.
    s.isInit = true;
    s.Init.Raise();
}

std::optional<VQBuildParams> VQParseJsonConfig::GetVQBuildParams() {
    const auto& h = VQBuildParamsInside::Get();
    // Callers get nothing, rather than half-filled values, until ParseBuildParams has succeeded.
    if (!h._loaded) return std::nullopt;
    return static_cast<const VQBuildParams&>(h);
}

// Copies field by field, replacing an unset banner position with two empty texts and unset quality
// settings with an empty list. The three app ids are not passed on and stay available only in the
// holder. A new setting must be added here as well as to both structs.
std::optional<VQProjectInfo> VQParseJsonConfig::GetVQProjectInfo() {
    const auto& h = VQProjectInfoInside::Get();
    if (!h._loaded) return std::nullopt;
    VQProjectInfo p;
    p.availableLanguages = h.availableLanguages;
    p.resolutions = h.resolutions;
    p.bannerMethod = h.bannerMethod;
    p.bannerPosition = h.bannerPosition.value_or(banPos{});
    p.orientation = h.orientation;
    p.customQualitySettings = h.customQualitySettings.value_or(std::vector<CustomQualitySetting>{});
    p.disableAutoInterstitial = h.disableAutoInterstitial;
    p.crossAd = h.crossAd;
    p.advertisingAtTheStart = h.advertisingAtTheStart;
    p.startScreenOpacity = h.startScreenOpacity;
    p.enableVQLoggerConsole = h.enableVQLoggerConsole;
    p.customCodeDebug = h.customCodeDebug;
    p.debugModeForPlugins = h.debugModeForPlugins;
    p.interstitialDelay = h.interstitialDelay;
    p.autoInterstitialScenes = h.autoInterstitialScenes;
    p.eventConsole = h.eventConsole;
    p._loaded = h._loaded;
    return p;
}

bool VQParseJsonConfig::ParseBuildParams(const std::string& text) {
    return RunParse([&] {
        auto& h = VQBuildParamsInside::Get();
        const auto root = engine::Json::Deserialize(text);
        if (!root || !root->IsDictionary()) Fail("vq_builds.txt parsing failed!");
        const JsonValue& list = RequiredList(*root, VQBuildParamsInside::BUILD_PARAMS_KEY, "vq_builds.txt: ");
        // An empty list is reported as a reading error, through the standard exception handler,
        // not as a failed field check.
        if (list.Items().empty()) throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
        // Only the first element is used; further ones are ignored.
        const JsonValue& params = list.Items()[0];
        params.AsDictionary();  // the first element must be an object
        const std::string where = "vq_builds.txt: build_params: ";
        h.bundle = RequiredText(params, VQBuildParamsInside::BUNDLE_KEY, where);
        h.innerID = RequiredText(params, VQBuildParamsInside::INNER_ID_KEY, where);
        h.platform = RequiredText(params, VQBuildParamsInside::PLATFORM_KEY, where);
        h.language = TextsOf(RequiredList(params, VQBuildParamsInside::LANGUAGE_KEY, where));
        h.payment = RequiredText(params, VQBuildParamsInside::PAYMENT_KEY, where);
        // These two flags have no default: leaving either key out fails the file.
        h.unlock = Required(params, VQBuildParamsInside::UNLOCK_KEY).AsBool();
        h.hasBanner = Required(params, VQBuildParamsInside::HAS_BANNER_KEY).AsBool();
        h.build_type = RequiredText(params, VQBuildParamsInside::BUILD_TYPE_KEY, where, &validValuesBuildType);
        // Last on purpose: a check that throws above skips it, so EndInit keeps waiting and the
        // getter keeps returning nothing.
        h._loaded = true;
    });
}

// Values inside project_info are mostly required and fail the file when missing or invalid,
// whereas the switches at the top level fall back to defaults.
bool VQParseJsonConfig::ParseProjectInfo(const std::string& text) {
    return RunParse([&] {
        using K = VQProjectInfoInside;
        auto& h = VQProjectInfoInside::Get();
        const auto root = engine::Json::Deserialize(text);
        if (!root || !root->IsDictionary()) Fail("vq_project.txt field parsing failed!");
        const JsonValue* info = root->Find(K::PROJECT_INFO_KEY);
        if (!info || !info->IsDictionary()) Fail("vq_project.txt: project_info field parsing failed!");
        const std::string where = "vq_project.txt: project_info: ";

        h.availableLanguages = TextsOf(RequiredList(*info, K::AVAILABLE_LANGUAGES_KEY, where));

        // Optional, unlike its neighbours: without a list the holder's value is left unset. In an
        // entry, a missing or unreadable number becomes 0, so {"ram": "2048"} gives 2048, 0, 0.
        if (const JsonValue* q = info->Find(K::QUALITY_SETTINGS_KEY); q && q->IsList()) {
            std::vector<CustomQualitySetting> settings;
            for (const auto& item : q->Items()) {
                CustomQualitySetting s;
                s.ram = WholeNumber(item.Find(K::RAM_KEY)).value_or(0);
                s.qualityLevel = WholeNumber(item.Find(K::QUALITY_LEVEL_KEY)).value_or(0);
                s.masterTextureLimit = WholeNumber(item.Find(K::MASTER_TEXTURE_LIMIT_KEY)).value_or(0);
                settings.push_back(s);
            }
            h.customQualitySettings = std::move(settings);
        }

        h.bannerMethod = RequiredText(*info, K::BANNER_METHOD_KEY, where, &validValuesBannerMethod);

        const JsonValue* position = info->Find(K::BANNER_POSITION_KEY);
        if (!position || !position->IsDictionary()) Fail(where + "banner_position field parsing failed!");
        const std::string positionWhere = where + "banner_position: ";
        // Built aside and stored only after both coordinates pass, so the holder never gets a
        // position with just one of them checked.
        banPos pos;
        pos.x = RequiredText(*position, "x", positionWhere, &validValuesBannerPositionX);
        pos.y = RequiredText(*position, "y", positionWhere, &validValuesBannerPositionY);
        h.bannerPosition = pos;

        h.orientation = RequiredText(*info, K::ORIENTATION_KEY, where, &validValuesOrientation);
        h.resolutions = TextsOf(RequiredList(*info, K::RESOLUTION_KEY, where));

        // Top-level switches: a missing key or another type takes the default.
        const JsonValue& top = *root;
        h.disableAutoInterstitial = BoolOr(top, K::DISABLE_AUTO_INTERSTITIAL_KEY, false);
        h.crossAd = BoolOr(top, K::CROSS_AD_KEY, false);
        h.app_id = WholeNumber(top.Find(K::APP_ID)).value_or(0);
        h.balancer_app_id = WholeNumber(top.Find(K::BALANCER_APP_ID)).value_or(0);
        h.offers_app_id = WholeNumber(top.Find(K::OFFERS_APP_ID)).value_or(0);
        h.advertisingAtTheStart = BoolOr(top, K::AD_AT_THE_START_KEY, true);
        // Text is accepted too, so "0.5" works like 0.5. The value is not clamped to any range.
        h.startScreenOpacity = DecimalNumber(top.Find(K::START_SCREEN_OPACITY_KEY)).value_or(0.95f);
        const JsonValue* console = top.Find(K::ENABLE_VQLOGGER_CONSOLE_KEY);
        // Only a text counts here; a JSON true or false leaves the setting unset.
        h.enableVQLoggerConsole = console && console->IsString() ? std::optional(console->AsString()) : std::nullopt;
        const JsonValue* debug = top.Find(K::CUSTOM_CODE_DEBUG_KEY);
        // Keeps three states apart: "True", "False", and an empty text when the key is missing or
        // not a boolean.
        h.customCodeDebug = debug && debug->IsBool() ? (debug->AsBool() ? "True" : "False") : "";
        const JsonValue* plugins = top.Find(K::DEBUG_MODE_FOR_PLUGINS_KEY);
        h.debugModeForPlugins = plugins && plugins->IsList() ? TextsOf(*plugins) : std::vector<std::string>{};
        h.interstitialDelay = WholeNumber(top.Find(K::INTERSTITIAL_DELAY_KEY)).value_or(60);
        const JsonValue* scenes = top.Find(K::AUTO_INTERSTITIAL_SCENES_KEY);
        // A missing key gives a null pointer, while an empty list in the file gives a pointer to
        // an empty vector, so readers can tell the two apart and must check for null.
        h.autoInterstitialScenes =
            scenes && scenes->IsList() ? std::make_shared<std::vector<std::string>>(TextsOf(*scenes)) : nullptr;
        h.eventConsole = BoolOr(top, K::EVENT_CONSOLE, false);
        h._loaded = true;
    });
}

void VQParseJsonConfig::Start() {
    auto& s = S();
    // The first reader to start wins. A later one removes its whole object before reading
    // anything, so the files are not parsed twice.
    if (s.instance && s.instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    s.instance = this;
    // Keeps the object, and with it the two routines below, alive if a scene change happens while
    // the files are still loading.
    engine::DontDestroyOnLoad(&gameObject());
    StartCoroutine(ReadFile(VQBuildParamsInside::VQ_BUILDS_FILE_NAME, &ParseBuildParams));
    StartCoroutine(ReadFile(VQProjectInfoInside::VQ_PROJECT_FILE_NAME, &ParseProjectInfo));
}

engine::Routine VQParseJsonConfig::ReadFile(std::string fileName, bool (*parse)(const std::string&)) {
    // Shared with the loading routine, which fills it in while this one is suspended.
    auto file = std::make_shared<PackagedText>();
    co_await ReadPackagedText(std::move(fileName), file);
    // A failed web load gives empty text, which fails the parse; a missing plain file is a
    // reading error of its own.
    if (!file->read && !file->fromArchive) {
        S().vqLogger.LogError("File reading error! Message: Could not find file '" + file->path + "'.");
        engine::Application::Quit();
        co_return;
    }
    // The result can be ignored: after a failure _loaded is still false, so EndInit returns
    // without raising Init.
    parse(file->text);
    EndInit();
}

}  // namespace VQConfigsParser
