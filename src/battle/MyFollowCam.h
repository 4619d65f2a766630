#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// An orbit camera: circles its target at a distance, with a yaw about the target's heading and a
// pitch, and looks at it. Yaw and pitch glide after each push and die down.
class MyFollowCam : public engine::Component {
public:
    engine::Ref<engine::GameObject> tTargetFront;
    engine::Ref<engine::GameObject> tTargetLeft;
    engine::Ref<engine::GameObject> tTargetRight;
    engine::Ref<engine::GameObject> tTarget;  // the one circled now
    float dist = 0;
    float angleY = 0;  // yaw about the target's heading
    float angleX = 0;  // pitch
    float maxAngleX = 60;
    float minAngleX = 0;
    float maxDist = 0;
    float minDist = 0;
    int stateY = 0;  // 1 while the yaw glides
    int stateX = 0;  // 1 while the pitch glides
    float dY = 0;    // yaw glide per frame
    float dX = 0;    // pitch glide per frame

    void Start() override;
    void Update() override;

    // The distance at fraction k (clamped to 0..1) from minDist to maxDist.
    void SetDist(float k);
    // Pushes the yaw glide by a horizontal drag in pixels.
    void RotateX(float distX);
    // Pushes the pitch glide by a vertical drag in pixels.
    void RotateY(float distY);
    void SetLeftTarget() { tTarget = tTargetLeft; }
    void SetRithtTarget() { tTarget = tTargetRight; }
    void SetFrontTarget() { tTarget = tTargetFront; }

private:
    void Glide();
};
