#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {

// Steers its object across the open sea: a straight line in the horizontal plane towards the
// destination, at the object's own height. Each frame (scaled time, so a pause holds it) it turns
// the object's yaw towards the destination by at most angularSpeed, changes its speed by at most
// acceleration towards the desired speed (0 once within stoppingDistance, when stopped or without
// a path) and moves the object's transform, children included. Colliders on the object are static
// ones moved by hand, which the physics world re-reads before every step, so they still hit and
// trigger against rigid bodies. A disabled agent neither moves nor turns and loses its speed.
class NavMeshAgent : public Component {
public:
    // Plans a path to the target; fails, changing nothing, while the agent or its object is not
    // enabled, or for a target that is not finite.
    bool SetDestination(Vector3 target);
    // The target of the path; the agent's own position while it has none.
    Vector3 destination() const;
    // Drops the path: the agent brakes to a halt along its last heading.
    void ResetPath();
    // True from a successful SetDestination until ResetPath, also once arrived.
    bool hasPath() const { return hasPath_; }
    // Horizontal distance left to the destination; 0 without a path.
    float remainingDistance() const;
    // World velocity of the last frame, horizontal.
    Vector3 velocity() const { return heading_ * currentSpeed_; }
    // Where the agent is: its transform's position, or its own simulated one while it does not
    // update the transform.
    Vector3 nextPosition() const;

    float speed() const { return speed_; }  // units per second at most
    void SetSpeed(float speed) { speed_ = speed; }
    float angularSpeed() const { return angularSpeed_; }  // degrees per second at most
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float acceleration() const { return acceleration_; }  // units per second², both ways
    void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    // Slows down ahead of the stopping distance so as to halt there instead of running past it.
    bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool braking) { autoBraking_ = braking; }
    // A stopped agent keeps its path but brakes to a halt and holds its heading.
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    // Whether the agent writes its moves and turns to the transform. Switched off, it simulates
    // on from the transform's position; switched on again, it carries on from the transform.
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool update);
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Horizontal offset from the agent to the destination.
    Vector3 ToDestination() const;
    float DesiredSpeed(float distance) const;
    void TurnTowards(Vector3 direction, float dt);

    Vector3 destination_;
    Vector3 position_;  // the simulated position while updatePosition is off
    Vector3 heading_ = Vector3::Forward();  // direction of travel, unit and horizontal
    float currentSpeed_ = 0.0f;
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    bool isStopped_ = false;
    bool hasPath_ = false;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
};

}  // namespace engine
