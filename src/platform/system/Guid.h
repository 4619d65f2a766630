#pragma once
#include <string>

namespace engine {

class Guid {
public:
    Guid() = delete;

    // A new random GUID as text: 32 lower-case hexadecimal digits in groups 8-4-4-4-12.
    static std::string NewText();
};

}  // namespace engine
