/*
 * Computes the value linearly: start 10, step 2, level 3 give 16.
 */
#include "shell/UpgradableInfo.h"

float UpgradableInfo::GetValue() const { return startValue + valuePerLevel * static_cast<float>(Level()); }
