#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class ChoiceLock;
class ShipCoreController;
class ShopPanelChoiceBih;

// The menu visit of the autoplay driver before it taps Play, as a player spends it: it collects
// the daily bonus when its panel shows, takes the free spin of the prize wheel when one is
// offered, then buys the next ship once its class is open and the coins reach its price, or else
// upgrades the chosen ship while the coins reach an upgrade. Only clicks act on the game; it
// logs one line per collection, purchase and upgrade.
class AutoplayShopper {
public:
    // Looks at the menu after a frame and presses what comes next; true once the visit is over.
    bool AfterFrame();
    // A new menu visit: everything is looked up again.
    void Reset() { *this = {}; }

private:
    enum class Step { WaitForHangar, Daily, Wheel, Shop, Done };
    enum class WheelStep { Offer, Spin, Collect, Continue, Closing };

    bool CollectDaily();
    bool TakeFreeSpin();
    bool Shop();
    bool BuyNextShip();
    bool Upgrade();
    bool TimedOut();

    Step step_ = Step::WaitForHangar;
    WheelStep wheelStep_ = WheelStep::Offer;
    bool paying_ = false;  // the daily panel was tapped: its coins are arriving
    int coinsBefore_ = 0;
    int waitFrames_ = 0;  // how long the step awaited has been awaited
    engine::Ref<ShipCoreController> buying_;

    // What it looks at in the menu, held by handle for the visit.
    struct MenuRefs {
        engine::Ref<engine::Button> play, daily, wheelButton, spin, buy;
        engine::Ref<engine::Button> shipButtons[4], upgrades[3];
        engine::Ref<engine::Image> spinImage;
        engine::Ref<engine::Text> costs[3];
        engine::Ref<ShopPanelChoiceBih> hangar;
        engine::Ref<ChoiceLock> lock;
    };
    MenuRefs refs_;
};
