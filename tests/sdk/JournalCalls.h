#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace sdk_test {

// The calls the Java stand-ins journalled into `file`, each as its method, a blank and its
// arguments as JSON: generateLogEvent ["b",{"k":"v"}]. A line that does not read is kept whole.
inline std::vector<std::string> JournalCalls(const std::filesystem::path& file) {
    std::vector<std::string> calls;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto value = engine::Json::Deserialize(line);
        const auto* method = value ? value->Find("method") : nullptr;
        const auto* args = value ? value->Find("args") : nullptr;
        if (method && method->IsString() && args)
            calls.push_back(method->AsString() + " " + engine::Json::Serialize(*args));
        else
            calls.push_back(line);
    }
    return calls;
}

}  // namespace sdk_test
