#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LocalizatorTableReader.h"
#include "platform/system/SystemLanguage.h"

// The game's texts by key in the player's language, read from the XML tables "loc", "user_loc"
// and "fake_update_loc". The language comes from the build's language tokens, the project's
// available tokens and the device language.
class Localizator {
public:
    using StringTable = LocalizatorTableReader::StringTable;
    using LanguageTags = LocalizatorTableReader::LanguageTags;

    struct Statics {
        StringTable strings;  // empty until the first Init
        LanguageTags languageTags;
        std::vector<engine::SystemLanguage> languages;
        engine::SystemLanguage defaultLanguage = engine::SystemLanguage::English;
        bool DefLangLoaded = false;
        bool isInited = false;
        std::map<std::string, engine::SystemLanguage> LanguageKeyCompare = DefaultLanguageTokens();
        bool DebugMode = true;
        bool iOS_CustomLanguage = false;
        std::string basic_filename = "loc";
        std::vector<std::string> ext_filenames{"user_loc", "fake_update_loc"};
        engine::SystemLanguage DebugLanguage = engine::SystemLanguage::English;
        std::string DebugLanguageEntry = "debug_language";
        std::string EditorDebugEntry = "localizator_editor_debug";
    };
    static Statics& S();

    static bool isInited() { return S().isInited; }
    static engine::SystemLanguage defaultLanguage() { return S().defaultLanguage; }
    static bool DefLangLoaded() { return S().DefLangLoaded; }

    // Chooses the language and (re)builds the table from the resources.
    static void Init();
    static void ForceInit();

    // The text of a key in the language of GetLanguages().
    static std::string GetString(const std::string& key);
    // The text in `language`, else in the default language, else in English, else a not-found text.
    static std::string GetString(const std::string& key, engine::SystemLanguage language);
    // The text with every "[key]" token replaced by the key's text.
    static std::string Localize(std::string_view source);

    static bool HasString(const std::string& key);
    static bool HasString(const std::string& key, engine::SystemLanguage language);
    static const StringTable& GetStrings();
    static void InitStringsHard();

    // The language GetString(key) uses.
    static engine::SystemLanguage GetLanguages();
    static bool IsEastLanguage(engine::SystemLanguage language);
    // The language of a build token ("RU"), Unknown for an unlisted token.
    static engine::SystemLanguage ConvertLanguage(const std::string& token);
    // Simplified and traditional Chinese count as Chinese.
    static engine::SystemLanguage SafeConvertLanguage(engine::SystemLanguage language);

    // The editor's debug switch, saved as an integer (on when 1, the default).
    static void SetEditorDebug(bool state);
    static bool IsEditorDebug();

    // "a; b; " for log lines.
    static std::string GetArrayString(const std::vector<std::string>& array);
    static std::string GetArrayString(const std::vector<engine::SystemLanguage>& array);
    // "[\"a\"; \"b\"; ]".
    static std::string WriteArray(const std::vector<std::string>& array);
    static std::string WriteArray(const std::vector<engine::SystemLanguage>& array);
    // One line per element: prefix + " " + element.
    static void WriteArrayToLog(const std::string& prefix, const std::vector<std::string>& array);
    static void WriteArrayToLog(const std::string& prefix, const std::vector<engine::SystemLanguage>& array);

private:
    static std::map<std::string, engine::SystemLanguage> DefaultLanguageTokens();
    static void ChooseDefaultLanguage();
    static void ChooseLanguageFromTokens();
    static void ChooseEditorLanguages();
    static void ImportTables();
    // `reading` names the table whose text is being read, for the error line when it cannot be.
    static StringTable ReadTables(std::string& reading);
    static std::string NotFound(const std::string& key);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};
