/*
 * Maps a ship's class to its five colours, listed by position in the order of the struct's fields:
 * hull, stripe, sail, sail band, flag. Reordering those fields would still compile but would move
 * the colours to other parts.
 */
#include "scenes/meshes/ShipPaint.h"

namespace scenes {

namespace {
// Where a class uses this for both sail and band, as the Corvette does, the band does not show.
constexpr engine::Color kCanvas{0.94f, 0.92f, 0.85f, 1};
}  // namespace

ShipPaint PlayerShipPaint(ShipType type) {
    switch (type) {
        case ShipType::Corvette:
            return {{0.36f, 0.22f, 0.11f, 1},
                    {0.85f, 0.65f, 0.2f, 1},
                    kCanvas,
                    kCanvas,
                    {0.12f, 0.28f, 0.75f, 1}};
        case ShipType::Shooner:
            return {{0.45f, 0.29f, 0.15f, 1},
                    {0.92f, 0.92f, 0.9f, 1},
                    {0.98f, 0.97f, 0.94f, 1},
                    {0.3f, 0.5f, 0.75f, 1},
                    {0.1f, 0.55f, 0.25f, 1}};
        case ShipType::Drakar:
            return {{0.33f, 0.21f, 0.1f, 1},
                    {0.7f, 0.12f, 0.1f, 1},
                    kCanvas,
                    {0.75f, 0.15f, 0.12f, 1},
                    {0.95f, 0.8f, 0.1f, 1}};
        case ShipType::Frigate:
            return {{0.26f, 0.16f, 0.08f, 1},
                    {0.1f, 0.12f, 0.2f, 1},
                    {0.9f, 0.87f, 0.78f, 1},
                    kCanvas,
                    {0.85f, 0.15f, 0.15f, 1}};
    }
    // Reached only by a value with no case above. Leaving out a default lets the compiler warn
    // about an enumerator that has none.
    return {};
}

// Class 3 and every number other than 1 and 2 share the default, so an unexpected class still gets
// a full paint.
ShipPaint EnemyShipPaint(int typeOfShip) {
    constexpr engine::Color kBlackFlag{0.05f, 0.05f, 0.05f, 1};
    switch (typeOfShip) {
        case 1:
            return {{0.24f, 0.15f, 0.09f, 1},
                    {0.5f, 0.1f, 0.08f, 1},
                    {0.48f, 0.08f, 0.07f, 1},
                    {0.3f, 0.05f, 0.05f, 1},
                    kBlackFlag};
        case 2:
            return {{0.2f, 0.13f, 0.08f, 1},
                    {0.75f, 0.6f, 0.2f, 1},
                    {0.12f, 0.12f, 0.12f, 1},
                    {0.55f, 0.45f, 0.15f, 1},
                    kBlackFlag};
        default:
            return {{0.12f, 0.1f, 0.09f, 1},
                    {0.55f, 0.08f, 0.06f, 1},
                    {0.1f, 0.09f, 0.09f, 1},
                    {0.5f, 0.07f, 0.06f, 1},
                    kBlackFlag};
    }
}

}  // namespace scenes
