#include "platform/json/JsonNode.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/json/Json.h"

namespace engine {

namespace {

// The whole text as a number of type T, or nullopt.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T result{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

// The shortest text that reads back as the same number.
template <class T>
std::string ShortestText(T number) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

int ToInt(double number) {
    if (std::isnan(number)) return 0;
    const double low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(number), low, high));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Integral numbers that fit are kept as integers, so they are written without a fraction.
JsonValue NumberValue(double number) {
    const bool integral = std::isfinite(number) && std::trunc(number) == number;
    const bool fits = number >= -0x1p63 && number < 0x1p63;
    if (integral && fits) return JsonValue(static_cast<std::int64_t>(number));
    return JsonValue(number);
}

const JsonValue& NullValue() {
    static const JsonValue null;
    return null;
}

}  // namespace

JsonNode::JsonNode(std::string_view text) : JsonNode(JsonValue(text)) {}
JsonNode::JsonNode(const char* text) : JsonNode(JsonValue(text)) {}
JsonNode::JsonNode(const std::string& text) : JsonNode(JsonValue(text)) {}
JsonNode::JsonNode(double number) : JsonNode(NumberValue(number)) {}
JsonNode::JsonNode(float number) : JsonNode(ParseWhole<double>(ShortestText(number)).value_or(number)) {}
JsonNode::JsonNode(bool value) : JsonNode(JsonValue(value)) {}

JsonNode::JsonNode(JsonValue value)
    : root_(std::make_shared<JsonValue>(std::move(value))), value_(root_.get()) {}

JsonNode::JsonNode(std::shared_ptr<JsonValue> root, const JsonValue* value)
    : root_(std::move(root)), value_(value) {}

JsonNode JsonNode::Object() { return JsonNode(JsonValue(JsonValue::Dictionary())); }
JsonNode JsonNode::Array() { return JsonNode(JsonValue(JsonValue::List())); }

JsonNode JsonNode::Parse(std::string_view text) {
    JsonNode node;
    TryParse(text, node);
    return node;
}

bool JsonNode::TryParse(std::string_view text, JsonNode& out) {
    auto value = Json::Deserialize(text);
    out = value ? JsonNode(std::move(*value)) : JsonNode();
    return value.has_value();
}

JsonNode JsonNode::operator[](std::string_view key) const { return {root_, ToValue().Find(key)}; }

JsonNode JsonNode::operator[](std::size_t index) const {
    auto items = ToValue().Items();
    return {root_, index < items.size() ? &items[index] : nullptr};
}

bool JsonNode::IsNull() const { return ToValue().IsNull(); }
bool JsonNode::IsObject() const { return ToValue().IsDictionary(); }
bool JsonNode::IsArray() const { return ToValue().IsList(); }
bool JsonNode::IsString() const { return ToValue().IsString(); }
bool JsonNode::IsNumber() const { return ToValue().IsNumber(); }
bool JsonNode::IsBool() const { return ToValue().IsBool(); }

bool JsonNode::HasKey(std::string_view key) const { return ToValue().Contains(key); }

std::size_t JsonNode::Count() const { return ToValue().Items().size() + ToValue().Entries().size(); }

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : ToValue().Entries()) keys.push_back(entry.first);
    return keys;
}

std::vector<JsonNode> JsonNode::Children() const {
    std::vector<JsonNode> children;
    for (const auto& item : ToValue().Items()) children.push_back({root_, &item});
    for (const auto& entry : ToValue().Entries()) children.push_back({root_, &entry.second});
    return children;
}

std::string JsonNode::Value() const {
    const JsonValue& value = ToValue();
    switch (value.Kind()) {
        case JsonKind::Null:
            return "";
        case JsonKind::Bool:
            return value.AsBool() ? "true" : "false";
        case JsonKind::Integer:
            return std::to_string(value.AsInteger());
        case JsonKind::Real:
            return ShortestText(value.AsReal());
        case JsonKind::String:
            return value.AsString();
        case JsonKind::List:
        case JsonKind::Dictionary:
            return ToString();
    }
    return "";
}

int JsonNode::AsInt() const {
    const JsonValue& value = ToValue();
    if (value.IsInteger()) {
        const std::int64_t low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
        return static_cast<int>(std::clamp(value.AsInteger(), low, high));
    }
    if (value.IsReal()) return ToInt(value.AsReal());
    if (value.IsString()) return ParseWhole<int>(value.AsString()).value_or(0);
    return value.IsBool() && value.AsBool() ? 1 : 0;
}

float JsonNode::AsFloat() const { return static_cast<float>(AsDouble()); }

double JsonNode::AsDouble() const {
    const JsonValue& value = ToValue();
    if (value.IsNumber()) return value.AsReal();
    if (value.IsString()) return ParseWhole<double>(value.AsString()).value_or(0.0);
    return value.IsBool() && value.AsBool() ? 1.0 : 0.0;
}

bool JsonNode::AsBool() const {
    const JsonValue& value = ToValue();
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return value.AsReal() != 0.0;
    return value.IsString() && EqualsIgnoringCase(value.AsString(), "true");
}

JsonNode JsonNode::AsArray() const { return IsArray() ? *this : Array(); }

JsonNode& JsonNode::Set(std::string_view key, const JsonNode& value) {
    Mutable().Set(key, value.ToValue());
    return *this;
}

JsonNode& JsonNode::Add(const JsonNode& value) {
    Mutable().Add(value.ToValue());
    return *this;
}

std::string JsonNode::ToString() const { return Json::Serialize(ToValue()); }

const JsonValue& JsonNode::ToValue() const { return value_ != nullptr ? *value_ : NullValue(); }

JsonValue& JsonNode::Mutable() {
    // Only a node that alone owns its whole tree changes in place; others take a copy first.
    if (value_ == nullptr || value_ != root_.get() || root_.use_count() > 1) {
        root_ = std::make_shared<JsonValue>(ToValue());
        value_ = root_.get();
    }
    return *root_;
}

}  // namespace engine
