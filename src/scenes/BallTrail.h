#pragma once
#include "platform/core/Component.h"

namespace scenes {

// The smoke streak behind a cannonball in flight, on the ball's first child: it points back
// along the ball's flight and is as long as the ball flies in `shownSeconds`. When the ball lets
// it go (a strike detaches the ball's first child before the ball is removed), the streak stays
// where it was and shrinks away in `fadeSeconds`, then removes itself.
class BallTrail : public engine::Component {
public:
    float shownSeconds = 0.12f;
    float fadeSeconds = 0.6f;

    void LateUpdate() override;

private:
    void Follow();
    void Fade();

    float length_ = 0;
    float leftFor_ = -1;  // seconds since the ball let it go; below 0 while it flies
};

}  // namespace scenes
