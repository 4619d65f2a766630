#pragma once

// The battle record that opens a ship class: every one of the three must be reached.
struct LockParam {
    int level = 0;
    int damage = 0;
    int lastHits = 0;  // enemy ships sunk
};
