#pragma once
#include <map>
#include <string>

#include <pugixml.hpp>

#include "platform/system/SystemLanguage.h"

// Reads the localization tables' XML: a `body` with a `Languages` section (element named by the
// language, `tag` attribute) and a `Text` section of `Line` elements (key in `text`, one child
// per language tag). Broken content throws std::runtime_error.
class LocalizatorTableReader {
public:
    using StringTable = std::map<std::string, std::map<engine::SystemLanguage, std::string>>;
    using LanguageTags = std::map<std::string, engine::SystemLanguage>;

    // Parses the text into the document; returns its last `body` element (null when none).
    static pugi::xml_node ParseBody(pugi::xml_document& document, const std::string& text);
    // The language tags of the body's last `Languages` section; the empty tag means English.
    static LanguageTags ReadLanguages(const pugi::xml_node& body);
    // Adds the lines of the body's last `Text` section that the table lacks yet.
    static void ReadLines(const pugi::xml_node& body, const LanguageTags& tags, StringTable& table);
};
