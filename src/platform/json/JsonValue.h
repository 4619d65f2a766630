#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The order matches the alternatives of JsonValue's storage.
enum class JsonKind { Null, Bool, Integer, Real, String, List, Dictionary };

// A JSON value as plain data. Dictionaries keep their keys in insertion order.
class JsonValue {
public:
    using List = std::vector<JsonValue>;
    using Entry = std::pair<std::string, JsonValue>;
    using Dictionary = std::vector<Entry>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : data_(value) {}
    // Integers that do not fit int64 (large unsigned values) become reals.
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value) {
        if (std::cmp_greater(value, std::numeric_limits<std::int64_t>::max()))
            data_ = static_cast<double>(value);
        else
            data_ = static_cast<std::int64_t>(value);
    }
    JsonValue(double value) : data_(value) {}
    JsonValue(std::string value) : data_(std::move(value)) {}
    JsonValue(std::string_view value) : data_(std::string(value)) {}
    JsonValue(const char* value) : data_(std::string(value)) {}
    JsonValue(List items) : data_(std::move(items)) {}
    JsonValue(Dictionary entries);  // a repeated key keeps its first position and its last value

    JsonKind Kind() const { return static_cast<JsonKind>(data_.index()); }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsBool() const { return Kind() == JsonKind::Bool; }
    bool IsInteger() const { return Kind() == JsonKind::Integer; }
    bool IsReal() const { return Kind() == JsonKind::Real; }
    bool IsNumber() const { return IsInteger() || IsReal(); }
    bool IsString() const { return Kind() == JsonKind::String; }
    bool IsList() const { return Kind() == JsonKind::List; }
    bool IsDictionary() const { return Kind() == JsonKind::Dictionary; }

    // Casts: throw InvalidCastError when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;  // integers too
    const std::string& AsString() const;
    const List& AsList() const;
    const Dictionary& AsDictionary() const;

    // nullptr when the key is absent or this is not a dictionary.
    const JsonValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // The elements of a list / the entries of a dictionary; empty for other kinds.
    std::span<const JsonValue> Items() const;
    std::span<const Entry> Entries() const;

    // Appends to a list (a null value becomes an empty list first); returns the stored item.
    JsonValue& Add(JsonValue item);
    // Replaces the key's value in place or appends it (a null value becomes an empty dictionary
    // first); returns the stored value.
    JsonValue& Set(std::string_view key, JsonValue value);

    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Dictionary> data_;
};

}  // namespace engine
