#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A method's JNI descriptor split into its parameter types and its return type, each as a field
// descriptor ("I", "Z", "Ljava/lang/String;", "[I", ...).
struct JniDescriptor {
    std::vector<std::string> parameters;
    std::string result;

    // nullopt when `descriptor` is not a well-formed method descriptor.
    static std::optional<JniDescriptor> Parse(std::string_view descriptor);
};

}  // namespace engine
