/*
 * Steps and measures levels against the threshold table: exactly 100 experience keeps level 1, and
 * 101 gives 2.
 */
#include "battle/ExperienceLevels.h"

#include <algorithm>

int ExperienceLevels::Clamp(int level) { return std::clamp(level, 1, MAX_LEVEL); }

int ExperienceLevels::Next(int level, int experience) {
    return level < MAX_LEVEL && masLevels[level] < experience ? level + 1 : level;
}

int ExperienceLevels::Reached(int level, int from, int to) {
    for (int experience = from + 1; experience <= to; ++experience) level = Next(level, experience);
    return level;
}

// At level 3 with 240 experience, 1 - (300 - 240) / (300 - 180) gives 0.5. The level must be at
// least 1, because the entry below it is read.
float ExperienceLevels::Fill(int level, int experience) {
    const float top = static_cast<float>(masLevels[level]);
    const float bottom = static_cast<float>(masLevels[level - 1]);
    return std::clamp(1 - (top - static_cast<float>(experience)) / (top - bottom), 0.0f, 1.0f);
}
