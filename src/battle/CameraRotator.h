#pragma once
#include "platform/core/Component.h"

// A tilt swing: once started, rolls its view Angle degrees to one side, across to the other side
// and back to level, then stops.
class CameraRotator : public engine::Component {
public:
    float Speed = 0.5f;   // degrees per second
    float Angle = 2;      // degrees to each side
    float Treshold = 1;   // unused
    bool enable = false;  // swinging
    int mode = 1;         // 1 out to one side, 2 across, 3 back to level, 4 done

    void Update() override;

    // Starts one swing and vibrates the device once.
    void Rotate();

private:
    void Roll(float degrees);
    float Z() const;  // own Euler roll, 0 to 360
};
