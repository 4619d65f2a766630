#pragma once
#include <string>
#include <utility>
#include <vector>

namespace acceptance {

struct AppResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built navalbattle with the arguments and waits for it to end, headless.
AppResult RunApp(const std::vector<std::string>& args);
// The same in a window on the display the tests run on; `prefix` goes before the command (e.g.
// "env DISPLAY=:5").
AppResult RunAppInWindow(const std::vector<std::string>& args, const std::string& prefix = "");

// How often `part` occurs in `text`.
int Occurrences(const std::string& text, const std::string& part);

// A result the autoplay driver logged ("Autoplay: battle N won|lost, health H/M").
struct BattleResult {
    bool won = false;
    double health = 0, maxHealth = 0;
};
std::vector<BattleResult> AutoplayResults(const std::string& output);
// The coins the driver logged picking up at sea, in all.
int SeaCoins(const std::string& output);
// The coins the driver logged collecting from the daily bonus, in all.
int DailyBonusCoins(const std::string& output);

// A store in <dataDir>/prefs.db holding these integers, as a player's earlier runs left it.
void SaveInts(const std::string& dataDir, const std::vector<std::pair<std::string, int>>& ints);

// An integer saved in <dataDir>/prefs.db, or the fallback when it is not there.
long long SavedInt(const std::string& dataDir, const std::string& key, long long fallback = -1);

// A text saved in <dataDir>/prefs.db, or the fallback when it is not there.
std::string SavedString(const std::string& dataDir, const std::string& key, const std::string& fallback = "");

}  // namespace acceptance
