#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonValue.h"

namespace engine {

// Reads and writes JSON text as JsonValue.
class Json {
public:
    Json() = delete;

    // nullopt when the text is not one valid JSON value (empty text included) or nests deeper
    // than MaxDepth.
    static std::optional<JsonValue> Deserialize(std::string_view text);
    // Compact text; reals keep a fraction or exponent ("160.0") so they read back as reals.
    static std::string Serialize(const JsonValue& value);

    // Deeper text is refused, so that walking a parsed value cannot exhaust the stack.
    static constexpr int MaxDepth = 512;
};

}  // namespace engine
