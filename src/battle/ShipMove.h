#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

// On the player's ship root: each physics step turns the steering and thrust inputs into forces
// on the root's rigid body (thrust, water friction, axis drag, sideways damping, turning torque,
// buoyancy at the water level) and rolls and pitches the spawned hull model to match.
// Follows the spawn protocol of StatusShipController.
class ShipMove : public engine::Component {
public:
    float YawSteer = 0;       // steering input: negative turns to port, positive to starboard
    float ForceMove = 1;      // thrust factor, 0 to 2
    float maxSpeedBase = 100; // speed limit per unit of the ship's speed value
    float maxSpeed = 100;     // thrust only acts below this speed
    float accel = 400;        // thrust per unit of mass
    float waterFriction = 200;
    float dragMult = 0.1f;    // factor of the axis drag
    float mobility = 5;       // turning factor
    float waterLevel = 0;     // world height of the water surface
    float draft = 90;         // depth scale of the buoyancy
    float movePitch = 1;      // degrees of bow-up pitch under thrust
    float moveRoll = 7;       // degrees of roll per unit of steering, halved

    engine::Ref<engine::GameObject> shipTransform;  // the spawned model (template root)
    engine::Vector3 startShipMeshRotationEuler;     // its local Euler angles at the spawn
    engine::Ref<engine::Rigidbody> rbody;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // Spawn protocol: with true, takes the spawned model, the speed limit and the rigid body.
    void Init(bool spawned);
    // Speed limit from the ship's speed value times multi; kept when the ship has no data.
    void ApplySpeedMulti(float multi);

    virtual void UpdateRoll(float deltaTime);
    virtual void UpdateSteering(float deltaTime);
    virtual void UpdateForceMove(float deltaTime);
    virtual void ApplyGravity();

private:
    // The model's target rotation and the Euler angles it was composed from.
    struct ModelTarget {
        engine::Vector3 angles;
        engine::Quaternion rotation;
        bool made = false;
    };
    ModelTarget modelTarget_;
};
