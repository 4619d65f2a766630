#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace scenes {

// How a lasting effect (fire and smoke on a damaged ship) lives: it swells and shrinks a little,
// `rate` times a second of game time.
class EffectFlicker : public engine::Component {
public:
    float rate = 2;
    float amplitude = 0.12f;  // of its size

    void Start() override;
    void Update() override;

private:
    engine::Vector3 size_;
    float age_ = 0;
};

}  // namespace scenes
