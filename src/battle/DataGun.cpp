/*
 * Holds the shot data its constructor is given, moving both prefabs into the object.
 */
#include "battle/DataGun.h"

#include <utility>

DataGun::DataGun(engine::Prefab moldkitCannonBall, engine::Prefab explosionShoot, float delayShoot)
    : moldkitCannonBall_(std::move(moldkitCannonBall)),
      explosionShoot_(std::move(explosionShoot)),
      delayShoot_(delayShoot) {}
