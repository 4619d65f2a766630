#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonValue.h"

namespace engine {

// A lenient view of JSON, for remote configuration and messages: reading a missing key or
// index gives a null node, and the As* views convert between text, numbers and booleans
// instead of failing. Copies share the parsed tree; a node being changed first takes its
// own copy, so views taken earlier keep seeing the old content.
class JsonNode {
public:
    JsonNode() = default;  // null
    JsonNode(std::string_view text);
    JsonNode(const char* text);
    JsonNode(const std::string& text);
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonNode(T number) : JsonNode(JsonValue(number)) {}
    JsonNode(double number);  // an integral number is written without a fraction
    JsonNode(float number);   // written as the shortest text that reads back as the float
    JsonNode(bool value);
    explicit JsonNode(JsonValue value);

    static JsonNode Object();
    static JsonNode Array();

    // A null node when the text is not valid JSON.
    static JsonNode Parse(std::string_view text);
    static bool TryParse(std::string_view text, JsonNode& out);

    // Null nodes when absent or when this is not an object / array.
    JsonNode operator[](std::string_view key) const;
    JsonNode operator[](std::size_t index) const;

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    bool HasKey(std::string_view key) const;
    std::size_t Count() const;  // elements or entries; 0 for other kinds
    std::vector<std::string> Keys() const;
    std::vector<JsonNode> Children() const;  // array elements or object values, in order

    // A string's contents; a number or bool as text ("12", "12.5", "true"); "" for null;
    // the compact JSON of an object or array.
    std::string Value() const;
    int AsInt() const;  // numbers truncated; text must be a whole number; 0 otherwise
    float AsFloat() const;
    double AsDouble() const;   // text must be a decimal number; 0 otherwise
    bool AsBool() const;       // text "true"/"false" in any case; numbers != 0
    JsonNode AsArray() const;  // this node when an array, else an empty array

    // Writing: Set turns a null node into an object and Add turns it into an array; both
    // throw InvalidCastError on other kinds.
    JsonNode& Set(std::string_view key, const JsonNode& value);
    JsonNode& Add(const JsonNode& value);

    std::string ToString() const;  // compact JSON
    const JsonValue& ToValue() const;

private:
    JsonNode(std::shared_ptr<JsonValue> root, const JsonValue* value);
    JsonValue& Mutable();

    std::shared_ptr<JsonValue> root_;   // keeps value_ alive; never changed while shared
    const JsonValue* value_ = nullptr;  // nullptr: null
};

}  // namespace engine
