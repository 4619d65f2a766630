#pragma once
#include <string>
#include <vector>

namespace engine {

// The engine's quality levels (the app's content names them) and its global texture limit.
// Nothing is rendered on the desktop: the chosen values are kept for the game and tests.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static void SetNames(std::vector<std::string> names);  // the current level is clamped to them

    static int GetQualityLevel();
    // Clamped to the known levels.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // Whether the last level change asked for the expensive changes (anti-aliasing and the like).
    static bool expensiveChangesApplied();

    // How many mipmap levels every texture skips (0: full resolution).
    static int masterTextureLimit();
    static void SetMasterTextureLimit(int limit);
};

}  // namespace engine
