#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

// A seagull on its rigid body: flies straight, now and then banks into a turn until it faces a
// chosen angle to the camera, levels out, and leaves once it has been too far from the camera
// or out of sight for 3 seconds.
class GullBihaviour : public engine::Component {
public:
    float speed = 15;
    float maxTime = 5;           // longest pause between turns, seconds
    float kRotateSpeed = 0.03f;  // degrees of yaw per frame per degree of bank

    int state = 0;      // 0 straight, 2 turning, -1 levelling out
    int iterAngle = 0;  // the bank, degrees, with the sign opposite to the roll applied
    int nextAngle = 0;  // the angle to the camera that ends the turn
    float nextTime = 0;
    float time = 0;  // flown since the last turn
    float dist = 0;  // squared distance to the camera
    float timeDist = 0;
    bool isVisible = false;
    float timeInvisible = 0;
    std::function<void()> onDestroy;  // raised once when the gull leaves
    engine::Ref<engine::Rigidbody> rig;
    engine::Ref<engine::GameObject> tCam;

    // Not called by the controller, which sets onDestroy itself.
    void Init(std::function<void()> leaving) { onDestroy = std::move(leaving); }

    void Start() override;
    void Update() override;

private:
    engine::Routine Open();
    engine::Routine Bank(int rollStep);
    engine::Routine LevelOut();
    void FlyStraight(engine::Vector3 toCamera);
    void Turn(engine::Vector3 toCamera);
    void SteerVelocity();
    void Roll(int step);  // a degree about the forward axis, step +1 or -1
    void Leave();

    engine::Ref<engine::MeshRenderer> renderer_;
    bool left_ = false;
};
