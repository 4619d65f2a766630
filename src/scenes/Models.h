#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "shell/ShipType.h"

namespace scenes {

// The game's models, made in code and registered by name for the run (engine::MeshLibrary); the
// scene content gives each object the player sees a MeshRenderer naming one of them.
void InstallModels();

// The models by name.
namespace models {
inline constexpr const char* kSea = "sea_plane";
inline constexpr const char* kGull = "seagull";
inline constexpr const char* kCannonBall = "cannonball";
inline constexpr const char* kBallTrail = "ball_trail";
inline constexpr const char* kCannon = "cannon";
inline constexpr const char* kShotFlash = "explosion_shoot";
inline constexpr const char* kHitBurst = "explosion_small";
inline constexpr const char* kSinkingBlast = "explosion_big";
inline constexpr const char* kDeckFire = "fire";
inline constexpr const char* kSmoke = "smoke";
inline constexpr const char* kSeaBonus = "sea_bonus";
inline constexpr const char* kBonusLight = "bonus_light";
inline constexpr const char* kArcMark = "arc_mark";
inline constexpr const char* kAimMarker = "aim_marker";
inline constexpr const char* kPort = "port";

// A player ship's parts: "hull_corvette", "rig_corvette", "sail_corvette", "flag_corvette" ...
std::string Hull(ShipType type);
std::string Rig(ShipType type);
std::string Sail(ShipType type);
std::string Flag(ShipType type);
// An enemy class's hull and its rig with the sails set: "enemy_hull_1", "enemy_rig_1" ...
std::string EnemyHull(int typeOfShip);
std::string EnemyRig(int typeOfShip);

// The visible-state spheres that the game's behaviour depends on (a gull leaves once unseen).
inline constexpr float kSeaBounds = 0.5f;
inline constexpr float kGullBounds = 1.5f;
}  // namespace models

// Gives the object a renderer of the named model, its visible-state sphere just round the model
// (the default sphere while the model is not installed).
engine::MeshRenderer* AddModel(engine::GameObject& object, const std::string& mesh);
// The same with a sphere of its own.
engine::MeshRenderer* AddModel(engine::GameObject& object, const std::string& mesh, float boundsRadius);

}  // namespace scenes
