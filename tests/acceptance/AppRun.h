#pragma once
#include <string>
#include <vector>

namespace acceptance {

struct AppResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built navalbattle with the arguments and waits for it to end.
AppResult RunApp(const std::vector<std::string>& args);

// An integer saved in <dataDir>/prefs.db, or the fallback when it is not there.
long long SavedInt(const std::string& dataDir, const std::string& key, long long fallback = -1);

// A text saved in <dataDir>/prefs.db, or the fallback when it is not there.
std::string SavedString(const std::string& dataDir, const std::string& key, const std::string& fallback = "");

}  // namespace acceptance
