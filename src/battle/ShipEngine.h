#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

// The older ship's rigid-body engine: each physics step turns the thrust and steering inputs
// into sail thrust, water friction, a turning torque, axis drag, a roll of the hull model,
// buoyancy at the water level and sideways damping. Nothing acts while the ship sinks.
class ShipEngine : public engine::Component {
public:
    float maxSpeed = 10;  // thrust only below this speed; the ship's speed x 3 is added at the start
    float accel = 100;    // thrust factor
    float mobility = 10;  // turning factor
    float dragMult = 0.1f;
    float waterFriction = 200;
    float waterLevel = 0;
    float draft = 90;
    float forwardRoll = 0;  // degrees the hull pitches by under thrust and astern, and rolls per steer
    float backRoll = 0;
    float sidewayRoll = 0;
    engine::Ref<engine::GameObject> centerOfMass;
    engine::Ref<engine::GameObject> shipMeshTform;  // the hull model
    float boost = 0;                                // inputs, set by the subclass
    float steer = 0;
    bool isDrown = false;

    void Start() override;
    void FixedUpdate() override;

    // The set-up: the body, the hull's rest angles, the centre of mass and the speed limit.
    virtual void SetUp();
    virtual void UpdateRoll(float deltaTime);
    virtual void PhysicsStep(float deltaTime);
    virtual void UpdateSail(float deltaTime);
    virtual void UpdateSteering(float deltaTime);
    virtual void UpdateDrag();
    virtual void ApplyGravity();
    virtual void ApplyGravityPoints() {}

    engine::Rigidbody* Body() const { return body_.Get(); }

protected:
    engine::Ref<engine::Rigidbody> body_;
    engine::Vector3 hullRest_;  // the hull's local Euler angles at the set-up
};
