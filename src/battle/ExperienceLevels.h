#pragma once
#include <array>

// The player's level table: the experience threshold of each level, indexed by level. A level
// is passed when the experience goes above its threshold; 18 is the last level.
class ExperienceLevels {
public:
    ExperienceLevels() = delete;

    static constexpr int MAX_LEVEL = 18;
    static constexpr std::array<int, MAX_LEVEL + 1> masLevels{0,    100,  180,  300,  500,  800,  1100,
                                                              1500, 1900, 2500, 3000, 3500, 4000, 4500,
                                                              5000, 5500, 6000, 6500, 7000};

    // A stored level brought into 1..18, so that it can index the table.
    static int Clamp(int level);
    // The level after one more point brought the experience to `experience`: one level at most.
    static int Next(int level, int experience);
    // The level reached when the experience is counted up point by point from `from` to `to`.
    static int Reached(int level, int from, int to);
    // How far the experience has come from the level below's threshold to this level's, 0..1.
    static float Fill(int level, int experience);
};
