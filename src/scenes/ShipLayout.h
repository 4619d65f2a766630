#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "shell/ShipType.h"

namespace scenes {

// The build of one ship, in its model's own units (origin at the water line amidships, +z the
// bow): the hull's box (width, height, length), where its masts stand and how tall they are.
// The colliders, the parts the game moves and the meshes all follow it.
struct ShipLayout {
    engine::Vector3 hull;
    std::vector<float> mastsZ;  // bow first
    float mastHeight = 0;
    bool doubleEnded = false;  // pointed at both ends, like a longship

    float deck() const { return hull.y / 2; }
    float mastTop() const { return deck() + mastHeight; }
    // Every sail hangs from its yard near the masthead, as wide as the yard and most of the mast
    // tall; it bellies forward by a tenth of its width.
    float yard() const { return deck() + mastHeight * 0.85f; }
    engine::Vector3 sail() const { return {hull.x * 1.6f, mastHeight * 0.6f, hull.x * 0.16f}; }
};

ShipLayout PlayerShipLayout(ShipType type);
// By enemy class, TypeOfShip 1 to 3.
ShipLayout EnemyShipLayout(int typeOfShip);

}  // namespace scenes
