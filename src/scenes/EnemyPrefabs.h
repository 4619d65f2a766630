#pragma once
#include <vector>

#include "platform/core/Prefab.h"

namespace scenes {

// The number of enemy ship classes; a class is the ship's TypeOfShip, 1 to kEnemyClasses.
inline constexpr int kEnemyClasses = 3;

// An enemy ship template, tagged "Enemy": its hull collider and model and navigation agent, its
// masts with the sails set ("Rig"), the gun groups "LG" and "RG" on its left side (facing out of
// it), its health bar above the masts ("CanvasHP") and its effects. Heavier
// classes are bigger, tougher, hit harder, reload more slowly and pay more experience. It fires
// the given ball, by default the newer branch's.
engine::Prefab EnemyShipTemplate(int typeOfShip);
engine::Prefab EnemyShipTemplate(int typeOfShip, engine::Prefab cannonBall);

// Every class, lightest first: the templates of the battle's spawner.
std::vector<engine::Prefab> EnemyShipTemplates();
// The same, firing the older branch's enemy ball.
std::vector<engine::Prefab> OlderEnemyShipTemplates();

// The number that rises where a ball hit an enemy.
engine::Prefab EnemyDamageNumber();

}  // namespace scenes
