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
    // General format with at most 7 significant digits, the precision of a 32-bit float: the
    // sum 0.5 + 0.08 * 2, held as 0.65999997, shows "0.66"; 160 shows "160", 12.5 "12.5".
    static std::string General(float value);
};
