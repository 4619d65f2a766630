/*
 * Maps languages to names and back through one table whose positions are the enumerators' values.
 */
#include "platform/system/SystemLanguage.h"

#include <array>

namespace engine {

namespace {
// The order must match the enum: Arabic has value 1 and so must be the second entry.
constexpr std::array<const char*, 43> kNames{
    "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian",  "Catalan",    "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",    "Estonian",   "Faroese",    "Finnish",
    "French",    "German",     "Greek",      "Hebrew",     "Hungarian",  "Icelandic",  "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",    "Lithuanian", "Norwegian",  "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak",  "Slovenian",  "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};
// Compares sizes only: Unknown is 42, so 43 entries are needed. A swapped pair would still
// compile.
static_assert(kNames.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);
}  // namespace

// The value must be an enumerator, as the index is not checked.
const char* SystemLanguageName(SystemLanguage language) { return kNames[static_cast<std::size_t>(language)]; }

// The match is exact, including case. "Unknown" is in the table, so it yields that enumerator and
// not an empty result.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<SystemLanguage>(i);
    return std::nullopt;
}

}  // namespace engine
