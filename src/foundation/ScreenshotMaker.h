#pragma once
#include "platform/core/Component.h"

// Where screenshots would go and at what scale; it takes none, neither when it starts nor per
// frame.
class ScreenshotMaker : public engine::Component {
public:
    static constexpr const char* DIR = "Screenshots";
    static constexpr int SUPER_SIZE = 1;
};
