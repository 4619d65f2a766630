#pragma once
#include "shell/IShowParameterInfo.h"
#include "shell/ParameterInfo.h"

// A ship parameter that grows by a fixed step per upgrade level. The level is not authored: the
// ship's controller loads it from the store.
class UpgradableInfo : public ParameterInfo, public IShowParameterInfo {
public:
    float valuePerLevel = 0;
    int maxLevel = 0;
    int priceUpgrade = 0;  // coins for one step, the same at every level

    float GetValue() const override;
    int Level() const override { return currentLevel_; }
    bool IsCanUpgrade() const override { return currentLevel_ < maxLevel; }
    int PriceUpgrade() const override { return priceUpgrade; }
    float ValuePerLevel() const override { return valuePerLevel; }

    // Not clamped to maxLevel: a level above it is kept and counts in GetValue.
    void Level(int level) { currentLevel_ = level; }
    float StartValue() const { return startValue; }

private:
    int currentLevel_ = 0;
};
