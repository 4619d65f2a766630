#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace scenes {

// How a short-lived effect (a muzzle flash, a strike, a ship blowing up) shows over its life: it
// flares up to its full size in the first fifth of `duration` and dies down to a spark by its end,
// where it stays until the effect's own timer removes it. Game time, so a pause holds it.
class EffectBurst : public engine::Component {
public:
    float duration = 0.5f;  // seconds

    void Start() override;
    void Update() override;

private:
    void Show();

    engine::Vector3 fullScale_;
    float age_ = 0;
};

}  // namespace scenes
