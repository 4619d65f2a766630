#pragma once
#include "app/AutoplayInput.h"
#include "platform/ui/Widgets.h"

class BoatController;

// The guns of the older battle screen as a player works them, through its buttons only: it
// chooses the side that faces the nearest enemy once that enemy is within reach (the centre,
// which fires nothing, while none bears), fires the broadside once the fire button's fill shows
// the guns reloaded, and boards the enemy the screen offers when the health left after the
// boarding's cost still leaves a margin.
class AutoplayBroadsides {
public:
    // Looks at the screen after a frame, given the nearest enemy afloat: its horizontal distance
    // (infinite when there is none) and its bearing in degrees off the bow, positive to starboard.
    void AfterFrame(float distance, float bearing);
    // A new battle: the screen starts with the centre chosen, and everything is looked up again.
    void Reset() { *this = {}; }

private:
    enum class Side { Centre, Left, Right };

    void Choose(Side side);
    void Fire();
    void Board();
    // What boarding that enemy is expected to cost in health: the player's bar drains with the
    // enemy's class while the enemy's drains at a fixed rate, until the enemy's is empty.
    static float BoardingCost(float enemyHealth, int enemyClass);

    Side chosen_ = Side::Centre;

    // What it looks at on the screen, held by handle for the battle.
    struct ScreenRefs {
        autoplay::Held<engine::Button> left, right, centre, fire, board;
        autoplay::Held<engine::Image> reload;
        autoplay::Held<BoatController> boat;
    };
    ScreenRefs refs_;
};
