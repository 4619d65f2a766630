#pragma once

// What the game's own offers lay over the screen, dealt with as a player does before anything
// under it can be pressed: the input block that stands while a delayed offer waits is waited
// out, and an offer window that opened is closed with the cross it shows.
class AutoplayOffers {
public:
    // Looks after a frame; true while the offers lie in the way (a cross is tapped meanwhile).
    static bool InTheWay();
};
