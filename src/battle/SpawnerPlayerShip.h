#pragma once
#include "platform/core/Component.h"

// A marker component of the battle scene; it does nothing on its own.
class SpawnerPlayerShip : public engine::Component {};
