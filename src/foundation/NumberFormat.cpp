/*
 * Turns numbers into text with fmt and fills one-argument templates in a single left-to-right
 * scan; the functions share no state.
 */
#include "foundation/NumberFormat.h"

#include <fmt/format.h>

std::string NumberFormat::Padded(long long value, int digits) {
    // The magnitude as unsigned, so the most negative value pads too.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    // The width applies to the magnitude alone, so the sign is extra: -5 with 2 digits gives three
    // characters.
    return fmt::format("{}{:0{}}", value < 0 ? "-" : "", magnitude, digits);
}

std::string NumberFormat::General(float value) { return fmt::format("{:.7g}", value); }

std::string NumberFormat::Composite(std::string_view format, std::string_view argument) {
    std::string out;
    out.reserve(format.size() + argument.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{0}")) {
            out += argument;
            // Together with the loop's own step this passes all three characters; the inserted
            // argument is not scanned, so braces in it stay.
            i += 2;
        } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += format[i];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}
