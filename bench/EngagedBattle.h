#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

class EnemyShip;
class HealthPlayerController;
namespace engine {
class Collider;
class Transform;
}  // namespace engine

// The battle scene "Loca_1" with a chosen number of enemies, all placed on a ring 50 units
// around the player's ship and fighting it. The player's ship takes in its sails and is kept
// afloat (health and shield filled after every frame), so that it neither sails out of reach nor
// loses, and every enemy stays engaged.
class EngagedBattle {
public:
    // An engaged enemy: its gun group "LG", which leads the chase with the ship below it and casts
    // the ship's aiming ray every frame along its forward axis, and the ship's hull collider.
    struct Fighter {
        engine::Transform* leader;
        engine::Collider* hull;
    };
    // Wall time, in seconds, of one frame and of the physics step inside it.
    struct FrameTimes {
        double frame = 0, step = 0;
    };

    // `assetsDir`: the packaged files the scene reads (images, sounds); none when empty.
    explicit EngagedBattle(int enemies, std::string assetsDir = {});

    // Why the battle did not come up as asked; empty when it did.
    const std::string& error() const { return error_; }
    // One frame of 0.02 s, which holds exactly one physics step.
    FrameTimes Frame();
    // The enemies that are afloat and fighting.
    std::vector<Fighter> Fighters() const;

private:
    using Clock = std::chrono::steady_clock;
    void TimeTheStep();

    engine::Engine run_;
    std::vector<engine::Ref<EnemyShip>> enemies_;
    engine::Ref<HealthPlayerController> health_;
    std::string error_;
    Clock::time_point stepStart_;
    double stepSeconds_ = 0;
    int bulletSteps_ = 0;  // Bullet's internal steps so far
    int bulletStepsAtStart_ = 0;
};
