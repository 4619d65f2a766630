#include "scenes/ShipLayout.h"

namespace scenes {

// A hull of 30 or more catches 7 of the 9 balls of the heaviest enemy's volley, spread 5 apart on
// its beam.
ShipLayout PlayerShipLayout(ShipType type) {
    switch (type) {
        case ShipType::Corvette:
            return {{8, 4, 30}, {5, -4}, 14};
        case ShipType::Shooner:
            return {{9, 5, 32}, {7, -6}, 16};
        case ShipType::Drakar:
            return {{7, 3, 30}, {1}, 12, true};
        case ShipType::Frigate:
            return {{12, 6, 40}, {10, 0, -10}, 20};
    }
    return {};
}

// Heavier classes are bigger and carry more sail; the hull stands half under water.
ShipLayout EnemyShipLayout(int typeOfShip) {
    switch (typeOfShip) {
        case 1:
            return {{8, 6, 30}, {5, -5}, 14};
        case 2:
            return {{10, 8, 40}, {9, -1, -11}, 18};
        default:
            return {{12, 10, 50}, {13, 1, -12}, 22};
    }
}

}  // namespace scenes
