#pragma once
#include "platform/core/Prefab.h"

// A template pair of the older branch: the model is what gets copied (a cannonball, say).
struct Cores {
    engine::Prefab clone;
    engine::Prefab model;
};
