#pragma once
#include <memory>
#include <vector>

#include "battle/DataGun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"

namespace scenes {

// Cannonballs: a small heavy sphere under gravity with its damage in a CannonBallController.
// The player's ball carries the tag "PCore" (the enemies read its damage) and hurts no hull
// itself; an enemy's ball hurts the hull tagged "Player".
engine::Prefab PlayerCannonBall();
engine::Prefab EnemyCannonBall();

// The older branch's balls carry their damage in a CoreBih as well. The player's ("PCore")
// hurts no hull itself; an enemy's ("ECore") hurts the ship tagged "Player" through the older
// battle state by its CoreBih damage, one enemy ball's share of a volley.
engine::Prefab OlderPlayerCannonBall();
engine::Prefab OlderEnemyCannonBall();

// Short-lived effects: the flash at the muzzle, the burst where a ball strikes and a ship
// blowing up.
engine::Prefab ExplosionShoot();
engine::Prefab ExplosionSmall();
engine::Prefab ExplosionBig();

// The gun data every player ship shares: its ball, its flash and up to half a second of delay.
std::shared_ptr<const DataGun> PlayerDataGun();

// One gun: a GunShoot with that data, and its cannon.
engine::Prefab Gun(std::shared_ptr<const DataGun> data);

// Arms a ship template's root: a gun at each point (local to the root), the left ones facing
// left and the right ones right, and the GunAiming that aims them. Call it after the root's
// ShipCoreController is added, as the guns take the ship's damage when they wake.
void ArmShip(engine::GameObject& shipRoot, const std::vector<engine::Vector3>& leftPoints,
             const std::vector<engine::Vector3>& rightPoints);

}  // namespace scenes
