#pragma once
#include "platform/core/Prefab.h"

// An enemy template entry of the older battle state: the model is the enemy ship copied in.
struct Ships {
    engine::Prefab clone;
    engine::Prefab model;
    float Health = 0;
};
