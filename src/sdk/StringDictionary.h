#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Metrova {

// Event data and user properties: unique keys with one text each, iterated in insertion order
// (the analytics key limit removes the oldest keys, so the order matters).
class StringDictionary {
public:
    using Entry = std::pair<std::string, std::string>;

    StringDictionary() = default;
    // A repeated key keeps its first position and its last value.
    StringDictionary(std::initializer_list<Entry> entries);

    // Replaces the value of a present key in place, else appends the pair.
    void Set(const std::string& key, std::string value);
    bool Remove(std::string_view key);
    bool ContainsKey(std::string_view key) const;
    std::size_t Count() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    // A JSON object of the pairs, in insertion order.
    std::string ToJson() const;

private:
    std::vector<Entry> entries_;
};

}  // namespace Metrova
