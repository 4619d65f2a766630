/*
 * Keeps string pairs in a vector and searches it from the front for each key, which preserves
 * insertion order at the cost of linear time. New pairs enter through Set alone, and that is what
 * keeps the keys unique.
 */
#include "sdk/StringDictionary.h"

#include <algorithm>

#include "platform/json/Json.h"

namespace Metrova {

StringDictionary::StringDictionary(std::initializer_list<Entry> entries) {
    // Going through Set settles repeats: a=1, b=2, a=3 ends as a=3, b=2.
    for (const auto& [key, value] : entries) Set(key, value);
}

void StringDictionary::Set(const std::string& key, std::string value) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (found != entries_.end())
        found->second = std::move(value);
    else
        entries_.emplace_back(key, std::move(value));
}

bool StringDictionary::Remove(std::string_view key) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
    if (found == entries_.end()) return false;
    // Later entries move down one place in the same order, so references and iterators to them
    // from Entries() become invalid.
    entries_.erase(found);
    return true;
}

bool StringDictionary::ContainsKey(std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
}

std::string StringDictionary::ToJson() const {
    engine::JsonValue::Dictionary object;
    object.reserve(entries_.size());
    // Appending without a search relies on the keys being unique already.
    for (const auto& [key, value] : entries_) object.emplace_back(key, value);
    return engine::Json::Serialize(engine::JsonValue(std::move(object)));
}

}  // namespace Metrova
