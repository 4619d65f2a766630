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

    // Deeper text is refused as it is read, before any value of that depth is built: copying,
    // writing and freeing a value recurse once a level. A sanitizer build spends up to 4 KB of
    // stack a level on them, and the game thread, which the Java VM shares, has about 1 MB there;
    // no document of ours nests a tenth as deep.
    static constexpr int MaxDepth = 128;
};

}  // namespace engine
