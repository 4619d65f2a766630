#pragma once

// An earlier form of a class's unlock thresholds, kept as data; nothing reads it.
class OldUnlockData {
public:
    int level = 0;
    int damage = 0;
    int lastHits = 0;

    int Level() const { return level; }
    int Damage() const { return damage; }
    int LastHits() const { return lastHits; }
};
