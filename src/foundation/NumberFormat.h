#pragma once
#include <string>
#include <string_view>

// Numbers in texts, formatted the engine's way.
class NumberFormat {
public:
    NumberFormat() = delete;

    // At least `digits` digits, zero-padded after the sign: -5 with 2 is "-05", 123 is "123".
    static std::string Padded(long long value, int digits);
    // `format` with every "{0}" replaced by `argument`, "{{" and "}}" read as single braces;
    // any other brace is kept as it is.
    static std::string Composite(std::string_view format, std::string_view argument);
};
