#pragma once
#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/JsonValue.h"

namespace CustomCode {

// The asset-bundle package's description ("info.json") as plain values. Each read throws, with
// a description of what went wrong, when the key is missing or its value cannot be read.
class PackageInfo {
public:
    explicit PackageInfo(const std::string& text);

    const engine::JsonValue& At(const std::string& key) const;

    // A number, or a text holding one.
    static double Decimal(const engine::JsonValue& value);
    // A whole number in T's range (a real is rounded, halves to even), or a text holding one.
    template <std::integral T>
    static T Whole(const engine::JsonValue& value) {
        double number = 0;
        if (value.IsInteger()) {
            const auto n = value.AsInteger();
            if (!std::in_range<T>(n)) throw OutOfRange<T>();
            return static_cast<T>(n);
        }
        if (value.IsString()) {
            const std::string_view text = Trimmed(value.AsString());
            T n{};
            const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (failure == std::errc::result_out_of_range) throw OutOfRange<T>();
            if (failure != std::errc() || end != text.data() + text.size() || text.empty())
                throw NotANumber();
            return n;
        }
        number = std::nearbyint(value.AsReal());  // throws for anything but a number
        if (!(number >= static_cast<double>(std::numeric_limits<T>::min()) &&
              number <= static_cast<double>(std::numeric_limits<T>::max())))
            throw OutOfRange<T>();
        return static_cast<T>(number);
    }

private:
    static std::string_view Trimmed(std::string_view text);
    static std::runtime_error NotANumber() {
        return std::runtime_error("Input string was not in a correct format.");
    }
    template <class T>
    static std::overflow_error OutOfRange() {
        return std::overflow_error("Value was either too large or too small for a " +
                                   std::string(std::is_signed_v<T> ? "signed" : "unsigned") + " " +
                                   std::to_string(sizeof(T) * 8) + "-bit integer.");
    }

    std::optional<engine::JsonValue> parsed_;
};

}  // namespace CustomCode
