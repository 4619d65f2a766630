#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class ShipCoreController;

// Flies the scene's main camera to a hangar ship's view point in one second of game time,
// then calls back once.
class CameraShowShip : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> camShipTransform;  // a scene setting with no effect

    // Replaces a flight in progress. A ship without a view point keeps the camera where it is
    // and still calls back after the second.
    void MoveCamToShip(ShipCoreController& ship, std::function<void()> endMove);

    bool IsMoving() const { return isMoving_; }

    void Start() override;
    void Update() override;

private:
    void TakeCamera();

    engine::Ref<engine::GameObject> tCam_;
    engine::Ref<engine::GameObject> targetCamTransform_;
    float lerpPersent_ = 0;  // flight time left, 1 at the start
    engine::Vector3 vPosStart_;
    engine::Quaternion qRotStart_ = engine::Quaternion::Identity();
    bool isMoving_ = false;
    std::function<void()> endMove_;
};
