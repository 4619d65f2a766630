#include "platform/java/JniDescriptor.h"

namespace engine {

namespace {
// Reads one field type at `i` (or "V" where `allowVoid`); empty when ill-formed.
std::string NextType(std::string_view text, std::size_t& i, bool allowVoid) {
    const std::size_t start = i;
    while (i < text.size() && text[i] == '[') ++i;
    if (i >= text.size()) return {};
    const char c = text[i];
    if (c == 'L') {
        const std::size_t end = text.find(';', i);
        if (end == std::string_view::npos || end == i + 1) return {};
        i = end + 1;
    } else if (std::string_view("ZBCSIJFD").find(c) != std::string_view::npos ||
               (c == 'V' && allowVoid && i == start)) {
        ++i;
    } else {
        return {};
    }
    return std::string(text.substr(start, i - start));
}
}  // namespace

std::optional<JniDescriptor> JniDescriptor::Parse(std::string_view descriptor) {
    if (descriptor.empty() || descriptor[0] != '(') return std::nullopt;
    JniDescriptor parsed;
    std::size_t i = 1;
    while (i < descriptor.size() && descriptor[i] != ')') {
        std::string type = NextType(descriptor, i, false);
        if (type.empty()) return std::nullopt;
        parsed.parameters.push_back(std::move(type));
    }
    if (i >= descriptor.size()) return std::nullopt;
    ++i;
    parsed.result = NextType(descriptor, i, true);
    if (parsed.result.empty() || i != descriptor.size()) return std::nullopt;
    return parsed;
}

}  // namespace engine
