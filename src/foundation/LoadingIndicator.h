#pragma once
#include "platform/core/Component.h"

// A loading spinner: turns about its own forward axis, `speed` degrees per game second.
class LoadingIndicator : public engine::Component {
public:
    float speed = 0;

    void Update() override;
};
