/*
 * Chooses the game's language and serves texts from XML tables. Init first settles the default
 * language, from the build's tokens and the device or from the saved debug language in the editor,
 * then loads the basic table and the extra ones into one map held in the run's Statics. Lookups go
 * through GetString, which tries several languages before returning a not-found text, and Localize
 * uses it to fill bracketed keys inside longer texts. Failures while choosing from tokens or
 * reading tables are caught and logged, so the game goes on without a default language or without
 * texts.
 */
#include "foundation/Localizator.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "foundation/CDebug.h"
#include "foundation/KeyTokenCharacters.h"
#include "platform/core/Debug.h"
#include "platform/core/RunState.h"
#include "platform/resources/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "sdk/VQBuildParamsInside.h"
#include "sdk/VQProjectInfoInside.h"

using engine::SystemLanguage;

namespace {

constexpr const char* kPrefix = "Localizator: ";

std::vector<std::string> Names(const std::vector<SystemLanguage>& languages) {
    std::vector<std::string> names;
    for (SystemLanguage l : languages) names.emplace_back(engine::SystemLanguageName(l));
    return names;
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// In every build, beside the localizer's own lines that only development builds show: a table
// that is there but cannot be read leaves the game without its texts.
void LogUnreadableTable(const std::string& resource, const std::string& why) {
    // Falls back to the resource name when no file is found for it.
    const std::string file = engine::Resources::FileOf(resource, {".xml"});
    engine::Debug::LogError("Localization: the table " + (file.empty() ? resource : file) +
                            " cannot be read: " + why);
}

}  // namespace

Localizator::Statics& Localizator::S() { return engine::PerRun<Statics>(); }

// Several tokens may share a language: US, EN, GB and AU all mean English. Both Chinese tokens
// give plain Chinese, never the simplified or traditional variant.
std::map<std::string, SystemLanguage> Localizator::DefaultLanguageTokens() {
    return {{"US", SystemLanguage::English},  {"EN", SystemLanguage::English},    {"GB", SystemLanguage::English},
            {"AU", SystemLanguage::English},  {"DE", SystemLanguage::German},     {"IT", SystemLanguage::Italian},
            {"ES", SystemLanguage::Spanish},  {"PT", SystemLanguage::Portuguese}, {"FR", SystemLanguage::French},
            {"CN", SystemLanguage::Chinese},  {"ZH", SystemLanguage::Chinese},    {"JP", SystemLanguage::Japanese},
            {"JA", SystemLanguage::Japanese}, {"RU", SystemLanguage::Russian},    {"KR", SystemLanguage::Korean},
            {"KO", SystemLanguage::Korean}};
}

// Reloads everything on each call. isInited is set even after a caught failure, so it does not
// prove that any texts were loaded.
void Localizator::Init() {
    ChooseDefaultLanguage();
    ImportTables();
    S().isInited = true;
}

void Localizator::ForceInit() { Init(); }

void Localizator::ChooseDefaultLanguage() {
    if (engine::Application::isEditor() && IsEditorDebug()) {
        ChooseEditorLanguages();
        return;
    }
    try {
        ChooseLanguageFromTokens();
    } catch (const std::exception& e) {
        // Lookups still work with an unknown default, since GetString also tries English.
        S().defaultLanguage = SystemLanguage::Unknown;
        S().DefLangLoaded = false;
        LogError("Localizator: Can't load default language!");
        LogError(kPrefix + std::string(e.what()));
    }
}

// In the editor the texts show in the saved debug language, and the default is English.
void Localizator::ChooseEditorLanguages() {
    Statics& s = S();
    const std::string name = engine::PlayerPrefs::GetString(s.DebugLanguageEntry, "English");
    // A saved name that cannot be parsed leaves DebugLanguage at its previous value.
    if (const auto language = engine::ParseSystemLanguage(name))
        s.DebugLanguage = *language;
    else
        LogError("Localizator: Cant set debug language");
    s.defaultLanguage = SystemLanguage::English;
    s.DefLangLoaded = true;
}

// Keeps the build tokens that the project allows and that map to a language, then picks the
// device's language, else English, else the first candidate. With EN, DE and FR allowed and DE, FR
// in the build, an Italian device gets German: Italian is no candidate and neither is English, so
// the first one wins.
void Localizator::ChooseLanguageFromTokens() {
    Statics& s = S();
    const auto& available = VQConfigsParser::VQProjectInfoInside::Get().availableLanguages;
    const auto& tokens = VQConfigsParser::VQBuildParamsInside::Get().language;
    Log("Localizator: available_tokens (vq_project): " + GetArrayString(available));
    Log("Localizator: current_tokens (vq_builds): " + GetArrayString(tokens));

    std::vector<SystemLanguage> candidates;
    for (const std::string& token : tokens) {
        // The project's list is checked before the mapping, so a token must pass both tests.
        // Repeats are kept: EN and US add English twice, which changes nothing in the choice
        // below.
        if (!Contains(available, token)) {
            LogWarning("Localizator: Language token " + token + " not supported.");
            continue;
        }
        const auto known = s.LanguageKeyCompare.find(token);
        if (known == s.LanguageKeyCompare.end())
            LogError("Localizator: Language token " + token + " is invalid!");
        else
            candidates.push_back(known->second);
    }
    Log("Localizator: Languages converted: " + GetArrayString(candidates));
    s.languages = candidates;
    // Also protects the front() call further down, which needs at least one candidate.
    if (candidates.empty()) {
        s.defaultLanguage = SystemLanguage::Unknown;
        s.DefLangLoaded = false;
        return;
    }

    const SystemLanguage device = engine::Application::systemLanguage();
    // A device set to simplified or traditional Chinese has to be folded into plain Chinese here,
    // or it would not match the candidate made from CN or ZH.
    const SystemLanguage safeDevice = SafeConvertLanguage(device);
    Log(std::string("Localizator: Real SystemLanguage is ") + engine::SystemLanguageName(device));
    Log(std::string("Localizator: Safe SystemLanguage is ") + engine::SystemLanguageName(safeDevice));
    if (std::find(candidates.begin(), candidates.end(), safeDevice) != candidates.end()) {
        s.defaultLanguage = safeDevice;
        Log(std::string("Localizator: Default Language is ") + engine::SystemLanguageName(safeDevice));
    } else {
        Log("Localizator: Default Language not loaded;");
        if (std::find(candidates.begin(), candidates.end(), SystemLanguage::English) != candidates.end()) {
            s.defaultLanguage = SystemLanguage::English;
            Log("Localizator: Inconsistent: Can set English");
        } else {
            s.defaultLanguage = candidates.front();
            Log("Localizator: Inconsistent: Can't set English, get first");
        }
        Log(std::string("Localizator: Inconsistent: DefaultLanguage is ") +
            engine::SystemLanguageName(s.defaultLanguage));
    }
    s.DefLangLoaded = true;
}

void Localizator::ImportTables() {
    Statics& s = S();
    // ReadTables writes the name of the table in hand here, so the handler can tell which one
    // failed. It is still empty if the basic resource was not found, and then no unreadable-table
    // error is logged.
    std::string reading;
    try {
        s.strings = ReadTables(reading);
    } catch (const std::exception& e) {
        s.strings = {};  // also drops the lines read before the failure
        LogError("Localizator: Can't load loc file! (" + std::string(e.what()) + ")");
        if (!reading.empty()) LogUnreadableTable(reading, e.what());
    }
}

// Fills one table from the basic resource and then the extra ones. The basic one is required; a
// missing extra is skipped silently, and one without a body is logged and skipped. An exception
// from an extra table, however, leaves this method and costs the basic lines as well.
Localizator::StringTable Localizator::ReadTables(std::string& reading) {
    Statics& s = S();
    // Reset first, so a failed read does not leave the tags of an earlier import behind.
    s.languageTags = {{"", SystemLanguage::English}};
    StringTable table;
    const auto basic = engine::Resources::LoadText(s.basic_filename);
    if (!basic) throw std::runtime_error("resource " + s.basic_filename + " not found");
    reading = s.basic_filename;
    pugi::xml_document document;
    const pugi::xml_node body = LocalizatorTableReader::ParseBody(document, *basic);
    if (!body) {
        LogError("Localizator: <body> tag in loc file could not found!");
        LogUnreadableTable(reading, "it has no <body>");
        return table;
    }
    // Only the basic table defines the language tags; the extra tables are read with these same
    // tags.
    s.languageTags = LocalizatorTableReader::ReadLanguages(body);
    LocalizatorTableReader::ReadLines(body, s.languageTags, table);

    for (const std::string& name : s.ext_filenames) {
        const auto extra = engine::Resources::LoadText(name);
        if (!extra) continue;
        reading = name;
        pugi::xml_document extraDocument;
        const pugi::xml_node extraBody = LocalizatorTableReader::ParseBody(extraDocument, *extra);
        if (!extraBody) {
            // The game logs this line under the name "user_loc" for either extra file.
            LogError("Localizator: <body> tag in user_loc file could not found!");
            LogUnreadableTable(reading, "it has no <body>");
            continue;
        }
        LocalizatorTableReader::ReadLines(extraBody, s.languageTags, table);
    }
    return table;
}

std::string Localizator::GetString(const std::string& key) { return GetString(key, GetLanguages()); }

std::string Localizator::GetString(const std::string& key, SystemLanguage language) {
    const Statics& s = S();
    const auto entry = s.strings.find(key);
    if (entry == s.strings.end()) return NotFound(key);
    // Order matters: for a Korean request with a German default, a line holding only German and
    // English gives the German text.
    for (SystemLanguage choice : {language, s.defaultLanguage, SystemLanguage::English})
        if (const auto text = entry->second.find(choice); text != entry->second.end()) return text->second;
    return NotFound(key);
}

// The message is also the returned text, so it can reach the screen. Callers that must tell a
// missing key from a real text should ask HasString first.
std::string Localizator::NotFound(const std::string& key) {
    const std::string text =
        "String '" + key + "' not found (dl: " + (S().DefLangLoaded ? "True" : "False") + ")";
    LogError(kPrefix + text);
    return text;
}

// Replaces each "[key]" whose key is made of word characters (of any script) and blanks only; any
// other character between the brackets ("[a-b]") leaves the brackets as they are. A run of no such
// characters is still a key: "[]" is replaced by the text of the empty key (a not-found text
// unless a line without a `text` attribute supplied one). A scan by hand instead of a
// pattern: every character is looked at once, so long texts of unclosed brackets stay linear.
std::string Localizator::Localize(std::string_view source) {
    std::string result;
    result.reserve(source.size());
    std::size_t copied = 0;
    std::size_t from = 0;
    for (std::size_t open; (open = source.find('[', from)) != std::string_view::npos;) {
        const std::size_t close = KeyTokenCharacters::RunEnd(source, open + 1);
        from = close;  // no "[" lies between: the next token can only start here
        // An unclosed or broken token is not copied here; since `copied` stays put, it goes out
        // unchanged with the next append.
        if (close == source.size() || source[close] != ']') continue;
        // For "Hi [name]!" open is 3 and close is 8: "Hi " is appended, then the text of "name",
        // and copied becomes 9, which leaves "!" for the final append.
        result.append(source.substr(copied, open - copied));
        // The inserted text is not scanned again, so brackets inside a translation stay as they
        // are.
        result += GetString(std::string(source.substr(open + 1, close - open - 1)));
        copied = close + 1;
    }
    result.append(source.substr(copied));
    return result;
}

bool Localizator::HasString(const std::string& key) { return S().strings.contains(key); }

// Tests this language alone, without fallbacks: GetString may still return a text where this
// answers false.
bool Localizator::HasString(const std::string& key, SystemLanguage language) {
    const auto entry = S().strings.find(key);
    return entry != S().strings.end() && entry->second.contains(language);
}

// Refers to the live table, whose contents change on the next import or InitStringsHard; do not
// keep iterators into it.
const Localizator::StringTable& Localizator::GetStrings() { return S().strings; }

// Drops the texts only; the chosen languages and isInited stay as they were.
void Localizator::InitStringsHard() { S().strings = {}; }

// The editor comes first, so the iOS option has no effect there. On an iPhone with that option the
// device language is used even if the build's tokens lack it, and GetString's fallbacks cover
// lines without it.
SystemLanguage Localizator::GetLanguages() {
    const Statics& s = S();
    if (engine::Application::isEditor()) return s.DebugLanguage;
    if (s.iOS_CustomLanguage && engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        return SafeConvertLanguage(engine::Application::systemLanguage());
    return s.defaultLanguage;
}

// Knows plain Chinese only; pass a device language through SafeConvertLanguage first.
bool Localizator::IsEastLanguage(SystemLanguage language) {
    return language == SystemLanguage::Chinese || language == SystemLanguage::Japanese ||
           language == SystemLanguage::Korean;
}

// The match is exact, so case counts: with the default tokens "EN" is found and "en" gives
// Unknown.
SystemLanguage Localizator::ConvertLanguage(const std::string& token) {
    const auto& tokens = S().LanguageKeyCompare;
    const auto known = tokens.find(token);
    return known == tokens.end() ? SystemLanguage::Unknown : known->second;
}

SystemLanguage Localizator::SafeConvertLanguage(SystemLanguage language) {
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional)
        return SystemLanguage::Chinese;
    return language;
}

// ChooseDefaultLanguage reads this switch, so a change shows at the next Init.
void Localizator::SetEditorDebug(bool state) {
    engine::PlayerPrefs::SetInt(S().EditorDebugEntry, state ? 1 : 0);
    Log(std::string("Editor Debug Set State: ") + (state ? "True" : "False"));
}

// On until it is switched off, because a missing entry reads as 1.
bool Localizator::IsEditorDebug() { return engine::PlayerPrefs::GetInt(S().EditorDebugEntry, 1) == 1; }

// Each item keeps its separator, the last one too: EN and DE give "EN; DE; ".
std::string Localizator::GetArrayString(const std::vector<std::string>& array) {
    std::string text;
    for (const std::string& item : array) text += item + "; ";
    return text;
}

std::string Localizator::GetArrayString(const std::vector<SystemLanguage>& array) {
    return GetArrayString(Names(array));
}

// Quotes the items, so EN and DE give ["EN"; "DE"; ].
std::string Localizator::WriteArray(const std::vector<std::string>& array) {
    std::string text = "[";
    for (const std::string& item : array) text += "\"" + item + "\"; ";
    return text + "]";
}

std::string Localizator::WriteArray(const std::vector<SystemLanguage>& array) { return WriteArray(Names(array)); }

// Writes one log line per item, and none for an empty list.
void Localizator::WriteArrayToLog(const std::string& prefix, const std::vector<std::string>& array) {
    for (const std::string& item : array) Log(prefix + " " + item);
}

void Localizator::WriteArrayToLog(const std::string& prefix, const std::vector<SystemLanguage>& array) {
    WriteArrayToLog(prefix, Names(array));
}

// Silent unless DebugMode is set, as are the two below; LogUnreadableTable bypasses them for that
// reason.
void Localizator::Log(std::string_view message) {
    if (S().DebugMode) CDebug::Log(message);
}

void Localizator::LogWarning(std::string_view message) {
    if (S().DebugMode) CDebug::LogWarning(message);
}

void Localizator::LogError(std::string_view message) {
    if (S().DebugMode) CDebug::LogError(message);
}
