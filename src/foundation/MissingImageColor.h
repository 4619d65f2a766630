#pragma once
#include "platform/core/Component.h"
#include "platform/math/Color.h"

// Gives an image that has no picture a plain colour, so the gap shows as intended.
class MissingImageColor : public engine::Component {
public:
    engine::Color color = engine::Color::Black();

    void Awake() override;
};
