#include "foundation/LocalizatorTableReader.h"

#include <stdexcept>

namespace {

// The sections count from the last element of their name.
pugi::xml_node LastChildNamed(const pugi::xml_node& parent, const char* name) {
    for (pugi::xml_node child = parent.last_child(); child; child = child.previous_sibling())
        if (child.type() == pugi::node_element && std::string_view(child.name()) == name) return child;
    return {};
}

// Collects all the text within an element in document order, so that mixed content such as
// "a<b>c</b>d" gives "acd"; comments and processing instructions add nothing. pugixml walks the
// tree without recursion, so deep nesting is safe.
struct WholeText : pugi::xml_tree_walker {
    std::string text;
    bool for_each(pugi::xml_node& node) override {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
        return true;
    }
};

}  // namespace

pugi::xml_node LocalizatorTableReader::ParseBody(pugi::xml_document& document, const std::string& text) {
    const pugi::xml_parse_result parsed = document.load_string(text.c_str());
    if (!parsed) throw std::runtime_error(std::string("malformed XML: ") + parsed.description());
    const pugi::xpath_node_set bodies = document.select_nodes("//body");
    return bodies.empty() ? pugi::xml_node() : bodies[bodies.size() - 1].node();
}

LocalizatorTableReader::LanguageTags LocalizatorTableReader::ReadLanguages(const pugi::xml_node& body) {
    LanguageTags tags;
    for (const pugi::xml_node& element : LastChildNamed(body, "Languages").children()) {
        if (element.type() != pugi::node_element) continue;
        const auto language = engine::ParseSystemLanguage(element.name());
        if (!language) throw std::runtime_error(std::string("unknown language ") + element.name());
        const std::string tag = element.attribute("tag").value();
        if (tag.empty()) throw std::runtime_error(std::string("no tag for language ") + element.name());
        tags.emplace(tag, *language);  // a tag taken by an earlier language stays with it
    }
    tags[""] = engine::SystemLanguage::English;
    return tags;
}

void LocalizatorTableReader::ReadLines(const pugi::xml_node& body, const LanguageTags& tags, StringTable& table) {
    // Last line first, and an entry already present is kept: the last line of a key wins within
    // a file, and a file read earlier wins over the later ones.
    const pugi::xml_node text = LastChildNamed(body, "Text");
    for (pugi::xml_node line = text.last_child(); line; line = line.previous_sibling()) {
        if (line.type() != pugi::node_element || std::string_view(line.name()) != "Line") continue;
        const std::string key = line.attribute("text").value();
        for (pugi::xml_node translation : line.children()) {
            const auto tag = tags.find(translation.name());
            if (translation.type() != pugi::node_element || tag == tags.end()) continue;
            WholeText whole;
            translation.traverse(whole);
            const std::string& value = whole.text;
            table[key].emplace(tag->second, value.empty() ? key : value);
        }
    }
}
