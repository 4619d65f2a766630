/*
 * Reads and edits a JSON value held in one variant. The As* casts go through Cast and throw on a
 * wrong kind, while Find, Items and Entries answer one with nullptr or an empty span. Add and Set
 * are the writers, and the dictionary constructor feeds its entries through Set.
 */
#include "platform/json/JsonValue.h"

#include <algorithm>

#include "platform/json/InvalidCastError.h"

namespace engine {

namespace {
template <class T, class Variant>
const T& Cast(const Variant& data) {
    if (const T* value = std::get_if<T>(&data)) return *value;
    throw InvalidCastError();
}
}  // namespace

// Starting from an empty dictionary, not null, keeps the kind right when entries is empty. Going
// through Set merges repeats: a=1, b=2, a=3 ends as a=3, b=2.
JsonValue::JsonValue(Dictionary entries) : data_(Dictionary()) {
    for (auto& [key, value] : entries) Set(key, std::move(value));
}

bool JsonValue::AsBool() const { return Cast<bool>(data_); }
std::int64_t JsonValue::AsInteger() const { return Cast<std::int64_t>(data_); }
const std::string& JsonValue::AsString() const { return Cast<std::string>(data_); }
const JsonValue::List& JsonValue::AsList() const { return Cast<List>(data_); }
const JsonValue::Dictionary& JsonValue::AsDictionary() const { return Cast<Dictionary>(data_); }

double JsonValue::AsReal() const {
    // Magnitudes above 2^53 may round here.
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(data_));
    return Cast<double>(data_);
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    for (const auto& [name, value] : Entries())
        if (name == key) return &value;
    return nullptr;
}

std::span<const JsonValue> JsonValue::Items() const {
    if (const List* items = std::get_if<List>(&data_)) return *items;
    return {};
}

std::span<const JsonValue::Entry> JsonValue::Entries() const {
    if (const Dictionary* entries = std::get_if<Dictionary>(&data_)) return *entries;
    return {};
}

JsonValue& JsonValue::Add(JsonValue item) {
    if (IsNull()) data_ = List();
    List* items = std::get_if<List>(&data_);
    if (items == nullptr) throw InvalidCastError();
    // The reference lasts only until a later Add reallocates the list.
    return items->emplace_back(std::move(item));
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    if (IsNull()) data_ = Dictionary();
    Dictionary* entries = std::get_if<Dictionary>(&data_);
    if (entries == nullptr) throw InvalidCastError();
    auto it = std::find_if(entries->begin(), entries->end(), [&](const Entry& e) { return e.first == key; });
    if (it != entries->end()) return it->second = std::move(value);
    return entries->emplace_back(std::string(key), std::move(value)).second;
}

// Kinds must match too, so integer 1 differs from real 1.0, and dictionaries with the same entries
// in another order are unequal.
bool operator==(const JsonValue& a, const JsonValue& b) { return a.data_ == b.data_; }

}  // namespace engine
