#pragma once
#include <cstddef>
#include <string>

#include "app/AutoplayInput.h"
#include "app/AutoplayPatience.h"
#include "platform/ui/Widgets.h"

class ChoiceLock;
class ShipCoreController;
class ShopPanelChoiceBih;

// The menu visit of the autoplay driver before it taps Play, as a player spends it: it collects
// the daily bonus when its panel shows (which lies over Play until it is collected, so also when
// the visit spends nothing), and when it spends, takes the free spin of the prize wheel when one is
// offered, then buys the next ship once its class is open and the coins reach its price, or else
// upgrades the chosen ship while the coins reach an upgrade. A shown ship that is not bought and
// cannot be bought gives way to the best ship bought, so that Play can be pressed. Only taps
// act on the game; it logs one line per collection, purchase, turn and upgrade. A press that
// changed nothing is pressed again, and a wait for the screen is given up after a while
// (AutoplayPatience), so the visit always ends.
class AutoplayShopper {
public:
    explicit AutoplayShopper(bool spends = true) : spends_(spends) {}

    // Looks at the menu after a frame and presses what comes next; true once the visit is over.
    bool AfterFrame();
    // A new menu visit: everything is looked up again.
    void Reset() { *this = AutoplayShopper(spends_); }

private:
    enum class Step { WaitForHangar, Daily, Wheel, Shop, Done };
    enum class WheelStep { Open, Spin, Collect, Continue, Closing };
    // Showing the hangar's ship `ship` (its index), to buy it or to sail it.
    struct Errand {
        int ship = -1;
        bool buy = false;
    };

    bool HangarShowsShip();
    bool CollectDaily();
    bool TakeFreeSpin();
    bool FreeSpinOffered();
    bool SpinButtonShows(const char* picture);
    float StripPosition();
    bool Shop();
    bool BuyNextShip();
    bool TurnToBoughtShip();
    bool RunErrand();
    bool Upgrade();
    bool AwaitUpgrade();
    // Whether a wait of the current step is given up: when it is, the step's spending ends.
    bool GiveUpSpending(const std::string& what, double watched = 0);

    bool spends_;
    Step step_ = Step::WaitForHangar;
    WheelStep wheelStep_ = WheelStep::Open;
    AutoplayPatience patience_;
    bool pressed_ = false;  // the current step has pressed its button
    int coinsBefore_ = 0;
    float stripBefore_ = 0;
    Errand errand_;
    // An upgrade tapped, until its tap has landed.
    struct PendingUpgrade {
        int row = -1;
        int cost = 0;
        int coinsBefore = 0;
        std::string what;
    };
    PendingUpgrade upgrade_;
    bool turnTried_ = false;
    bool spendingOver_ = false;  // a purchase or upgrade was given up: no more this visit

    // What it looks at in the menu, held by handle for the visit.
    struct MenuRefs {
        autoplay::Held<engine::Button> play, daily, wheelButton, spin, buy;
        autoplay::Held<engine::Button> shipButtons[4], upgrades[3];
        autoplay::Held<engine::Image> spinImage;
        autoplay::Held<engine::RectTransform> stripCell;
        autoplay::Held<engine::Text> costs[3];
        autoplay::Held<ShopPanelChoiceBih> hangar;
        autoplay::Held<ChoiceLock> lock;
    };
    MenuRefs refs_;
};
