#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

// The resolution a canvas was laid out for. Data only: nothing reads it at run time.
class CanvasResolutionFixer : public engine::Component {
public:
    engine::Vector2 targetResolution;
};
