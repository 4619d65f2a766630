#pragma once
#include <map>
#include <string>
#include <variant>

namespace engine {

// One setting: an int, a float or a string.
using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue>;

}  // namespace engine
