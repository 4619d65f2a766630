/*
 * Keeps the quality level, its names and the texture limit in per-run state; both ways of changing
 * the level or the names pass through one clamp, so the level stays a valid index while there are
 * names.
 */
#include "platform/system/QualitySettings.h"

#include <algorithm>

#include "platform/core/RunState.h"

namespace engine {

namespace {
struct QualityState {
    std::vector<std::string> names{"Low", "Medium", "High"};
    int level = 2;
    bool expensive = false;
    int textureLimit = 0;

    // With three names, 5 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 for
    // an empty list, since std::clamp needs bounds in order.
    int Clamp(int index) const {
        return std::clamp(index, 0, std::max(0, static_cast<int>(names.size()) - 1));
    }
};
QualityState& State() { return PerRun<QualityState>(); }
}  // namespace

const std::vector<std::string>& QualitySettings::names() { return State().names; }

void QualitySettings::SetNames(std::vector<std::string> names) {
    auto& s = State();
    s.names = std::move(names);
    // A shorter list can strand the old level: going from three names to two turns level 2 into 1.
    s.level = s.Clamp(s.level);
}

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    auto& s = State();
    s.level = s.Clamp(index);
    s.expensive = applyExpensiveChanges;
}

bool QualitySettings::expensiveChangesApplied() { return State().expensive; }

int QualitySettings::masterTextureLimit() { return State().textureLimit; }

void QualitySettings::SetMasterTextureLimit(int limit) { State().textureLimit = limit; }

}  // namespace engine
