#pragma once
#include "battle/MyFollowCam.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Touch control of an orbit camera: a one-finger drag that began with Press turns its yaw and
// pitch; a two-finger pinch sets its distance, each pinch resuming from where the last one ended.
class CamViewController : public engine::Component {
public:
    engine::Ref<MyFollowCam> followCam;
    int stateDist = 0;  // 0 idle, 1 pinch starting, 2 pinching
    int stateY = 0;     // 1 while a drag turns the yaw
    int stateX = 0;     // 1 while a drag turns the pitch
    float startX2d = 0; // last touch coordinates of the drag
    float startY2d = 0;
    float dist = 0;     // finger spread that stands for the whole distance range
    float k = 0.5f;     // the distance fraction
    float lastK = 0.5f; // the fraction at the end of the last pinch

    void Update() override;

    // Pointer down and up on the touch area.
    void Press();
    void Release();

private:
    void Drag();
    void Pinch();
};
