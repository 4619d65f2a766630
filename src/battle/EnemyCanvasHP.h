#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Widgets.h"

// The health bar over an enemy ship: hidden until the ship is hit, then it fades in, holds for
// maxTime seconds of game time (1 second after the killing hit), fades out, and keeps turning
// toward the camera while it shows. A bar that has shown an empty ship stays as it is.
class EnemyCanvasHP : public engine::Component {
public:
    engine::Ref<engine::Image> imScale;  // the bar, filled by the health fraction
    float lastValue = 1;
    float maxTime = 5;

    // value: the ship's health fraction.
    void ShowHP(float value);
    bool IsShowing() const { return isShowHP; }

    void Start() override;

private:
    engine::Routine ShowSequence();
    void SetAlpha(float alpha);
    void FaceCamera();

    float currTime = 0;
    bool isShowHP = false;
    std::vector<engine::Ref<engine::Image>> images_;  // every graphic under the bar
    std::vector<engine::Ref<engine::Text>> texts_;
    engine::Ref<engine::GameObject> tPlayer;  // the main camera
};
