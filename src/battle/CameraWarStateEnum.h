#pragma once

// What the battle camera frames.
enum class CameraWarStateEnum {
    OnPlayer = 0,       // at rest on the ship
    WarState = 1,       // framing the ship and an enemy
    LeaveWarState = 2,  // gliding back to rest
};
