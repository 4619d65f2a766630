#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// String pairs that reach Java as a java.util.HashMap, filled by put in this order.
using JavaStringMap = std::vector<std::pair<std::string, std::string>>;
// One argument of a static Java call: String (passed as UTF-16), int, boolean or HashMap.
using JavaArg = std::variant<std::string, int, bool, JavaStringMap>;

}  // namespace engine
