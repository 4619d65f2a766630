#pragma once
#include <string>
#include <string_view>

namespace engine {

// Conversions between the engine's UTF-8 texts and Java's UTF-16 strings. Ill-formed input (a
// stray byte, an overlong or surrogate encoding, a lone surrogate) becomes U+FFFD.
class Utf16 {
public:
    static std::u16string FromUtf8(std::string_view text);
    static std::string ToUtf8(std::u16string_view text);
};

}  // namespace engine
