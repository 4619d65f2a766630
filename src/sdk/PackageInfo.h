#pragma once
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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
        const std::int64_t n = WholeNumber(value);
        if (!std::in_range<T>(n))
            throw std::overflow_error("Value was either too large or too small for a " +
                                      std::string(std::is_signed_v<T> ? "signed" : "unsigned") + " " +
                                      std::to_string(sizeof(T) * 8) + "-bit integer.");
        return static_cast<T>(n);
    }

private:
    static std::string_view Trimmed(std::string_view text);
    static std::int64_t WholeNumber(const engine::JsonValue& value);

    std::optional<engine::JsonValue> parsed_;
};

}  // namespace CustomCode
