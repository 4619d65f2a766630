#pragma once
#include "platform/core/Component.h"

// At its first frame asks for its object to be removed `time` seconds of game time later.
class deleteAfter : public engine::Component {
public:
    float time = 0;  // set by the scene

    void Start() override;
};
