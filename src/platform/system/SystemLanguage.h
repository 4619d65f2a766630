#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The device languages the platform reports, by name.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Unknown
};

const char* SystemLanguageName(SystemLanguage language);
// The language of a name ("Russian"), or nothing for a name outside the list.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

}  // namespace engine
