#pragma once
#include <optional>
#include <string>

namespace engine {

// What a Java call answered: the value (false, 0, "" or an empty handle on failure) and, on
// failure, why (the Java exception's text, or which class or method was not found).
template <class T>
struct JavaCallResult {
    T value{};
    std::optional<std::string> error;
    bool ok() const { return !error; }
};

template <>
struct JavaCallResult<void> {
    std::optional<std::string> error;
    bool ok() const { return !error; }
};

}  // namespace engine
