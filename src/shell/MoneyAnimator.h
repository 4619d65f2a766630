#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widgets.h"

// Flies coins across the battle screen to the money icon, which pulses as each arrives. Speeds
// are per frame, so flights go on while the game is paused.
class MoneyAnimator : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    engine::Prefab objPrefImMoney;  // the coin image cloned for each flight
    engine::Ref<engine::RectTransform> rectParent;
    engine::Ref<engine::RectTransform> rectEndPoin;
    engine::Ref<engine::RectTransform> rectImCoin;

    void Start() override;
    void Update() override;

    // One coin from the screen point of worldPosition to the icon; onArrived runs once, on arrival.
    void CreateCoin(const engine::Vector3& worldPosition, std::function<void()> onArrived);

private:
    engine::Routine Fly(engine::Ref<engine::RectTransform> coin, std::function<void()> onArrived);
    void Pulse();

    engine::Vector2 vScaleEndPoint_{1, 1};
    int state_ = 0;  // 1 while the icon shrinks back after a pulse
};
