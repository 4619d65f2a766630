#pragma once
#include "platform/core/Component.h"

// Keeps its object upright: every frame its up axis turns, by the shortest way, onto the world up
// axis, so whatever tilts its parent the view stays level.
class CamReflectStabilizator : public engine::Component {
public:
    void Update() override;
};
