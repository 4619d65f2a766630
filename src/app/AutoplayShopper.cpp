#include "app/AutoplayShopper.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "app/AutoplayInput.h"
#include "foundation/KeystashHelper.h"
#include "platform/core/Debug.h"
#include "shell/ButtonSpinnerShow.h"
#include "shell/ChoiceLock.h"
#include "shell/MoneyBehaviour.h"
#include "shell/PayableShip.h"
#include "shell/ShopAssets.h"
#include "shell/ShopPanelChoiceBih.h"

namespace {

using namespace autoplay;

// The menu, as the scene lays it out.
constexpr const char* kPlay = "Canvas/Play";
constexpr const char* kHangar = "Hangar";
constexpr const char* kDaily = "Canvas/DailyBonus/Panel";
constexpr const char* kWheelButton = "Canvas/PrizeWheel";
constexpr const char* kWheelPanel = "Canvas/Spinner/Panel";
constexpr const char* kSpin = "Canvas/Spinner/Panel/Spin";
constexpr const char* kBuy = "Canvas/ShipPanel/Buy";
// In ShipType order, as the hangar lists its ships.
constexpr const char* kShipButtons[] = {"Canvas/ShipButtons/Corvette", "Canvas/ShipButtons/Shooner",
                                        "Canvas/ShipButtons/Drakar", "Canvas/ShipButtons/Frigate"};
constexpr const char* kParameters[] = {"Health", "Speed", "Damage"};
constexpr const char* kUpgrades[] = {"Canvas/OpenShipPanel/Health/Upgrade",
                                     "Canvas/OpenShipPanel/Speed/Upgrade",
                                     "Canvas/OpenShipPanel/Damage/Upgrade"};
constexpr const char* kCosts[] = {"Canvas/OpenShipPanel/Health/Cost", "Canvas/OpenShipPanel/Speed/Cost",
                                  "Canvas/OpenShipPanel/Damage/Cost"};
// Longer than any flight, fade or payout the driver waits for; past it the step is given up, so
// a menu that does not answer as expected still gets its Play.
constexpr int kStepTimeoutFrames = 1200;

// The number a label shows, or nothing.
std::optional<int> Number(const engine::Text* text) {
    if (!text) return std::nullopt;
    int value = 0;
    const std::string& s = text->text;
    const auto [end, failure] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (failure != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

void Log(const std::string& line) { engine::Debug::Log("Autoplay: " + line); }

}  // namespace

bool AutoplayShopper::AfterFrame() {
    switch (step_) {
        case Step::WaitForHangar:
            // Play answers once the hangar has shown its ship: the menu has settled.
            if (CanPress(refs_.play, kPlay)) step_ = Step::Daily;
            return false;
        case Step::Daily:
            if (!CollectDaily()) step_ = Step::Wheel;
            return false;
        case Step::Wheel:
            if (!TakeFreeSpin()) step_ = Step::Shop;
            return false;
        case Step::Shop:
            if (!Shop()) step_ = Step::Done;
            return false;
        case Step::Done:
            return true;
    }
    return true;
}

// A step awaited for too long is given up.
bool AutoplayShopper::TimedOut() { return ++waitFrames_ > kStepTimeoutFrames; }

// True while the daily bonus is being collected. The coins arrive one a frame; the panel hides
// once they are paid.
bool AutoplayShopper::CollectDaily() {
    if (paying_) {
        if (Shows(kDaily) && !TimedOut()) return true;
        Log(fmt::format("collected the daily bonus, {} coins", MoneyBehaviour::MoneyAmount() - coinsBefore_));
        paying_ = false;
        waitFrames_ = 0;
        return false;
    }
    if (!CanPress(refs_.daily, kDaily)) return false;
    coinsBefore_ = MoneyBehaviour::MoneyAmount();
    Click(refs_.daily, kDaily);
    paying_ = true;
    return true;
}

// True while the free spin is being taken: open the wheel, spin, collect once the button shows
// its collect picture, close once it shows its continue picture, and wait for the panel to go.
bool AutoplayShopper::TakeFreeSpin() {
    const auto spinShows = [this](const char* sprite) {
        const engine::Image* image = ShownAt(refs_.spinImage, kSpin);
        return CanPress(refs_.spin, kSpin) && (!sprite || (image && image->sprite == sprite));
    };
    if (wheelStep_ != WheelStep::Offer && TimedOut()) return false;
    switch (wheelStep_) {
        case WheelStep::Offer: {
            const bool offered = KeystashHelper::GetInt(ButtonSpinnerShow::SPINNER_ACTIVE) == 1 &&
                                 ShopAssets::ReleaseItem() && ShopAssets::ReleaseItem()->IsBought();
            if (!offered || !CanPress(refs_.wheelButton, kWheelButton)) return false;
            Click(refs_.wheelButton, kWheelButton);
            wheelStep_ = WheelStep::Spin;
            return true;
        }
        case WheelStep::Spin:
            if (!spinShows(nullptr)) return true;
            Click(refs_.spin, kSpin);
            wheelStep_ = WheelStep::Collect;
            return true;
        case WheelStep::Collect:
            if (!spinShows("wheel_collect")) return true;
            coinsBefore_ = MoneyBehaviour::MoneyAmount();
            Click(refs_.spin, kSpin);
            wheelStep_ = WheelStep::Continue;
            return true;
        case WheelStep::Continue:
            if (!spinShows("wheel_continue")) return true;
            Log(fmt::format("collected {} coins from the wheel",
                            MoneyBehaviour::MoneyAmount() - coinsBefore_));
            Click(refs_.spin, kSpin);
            wheelStep_ = WheelStep::Closing;
            return true;
        case WheelStep::Closing:
            return Shows(kWheelPanel);
    }
    return false;
}

// True while coins are being spent.
bool AutoplayShopper::Shop() {
    if (!ShownAt(refs_.hangar, kHangar) || !ShownAt(refs_.lock, kHangar)) return false;
    return BuyNextShip() || Upgrade();
}

// The next ship is the first one not bought yet. Showing it flies the hangar's camera there;
// once it is shown, its Buy button pays for it.
bool AutoplayShopper::BuyNextShip() {
    ShopPanelChoiceBih& hangar = *refs_.hangar;
    if (ShipCoreController* ship = buying_.Get()) {
        if (hangar.CurrentShip() != ship || !CanPress(refs_.buy, kBuy)) return !TimedOut();
        Click(refs_.buy, kBuy);
        waitFrames_ = 0;
        buying_ = nullptr;
        const auto* payable = ship->GetComponent<PayableShip>();
        if (!payable || !payable->IsBuy()) return false;
        Log(fmt::format("bought {} for {}", ship->GetShipName(), ship->ShipCore()->PriceUnlock));
        return true;
    }
    const auto& ships = hangar.ShipCoreControllers();
    for (std::size_t i = 0; i < ships.size() && i < std::size(kShipButtons); ++i) {
        ShipCoreController* ship = ships[i].Get();
        const auto* payable = ship ? ship->GetComponent<PayableShip>() : nullptr;
        if (!payable || payable->IsBuy()) continue;
        const bool affordable = MoneyBehaviour::MoneyAmount() >= ship->ShipCore()->PriceUnlock;
        if (!refs_.lock->IsOpen(static_cast<int>(i)) || !affordable ||
            !CanPress(refs_.shipButtons[i], kShipButtons[i]))
            return false;
        Click(refs_.shipButtons[i], kShipButtons[i]);
        buying_ = ship;
        waitFrames_ = 0;
        return true;
    }
    return false;
}

// The cheapest upgrade of the chosen ship that the coins reach, one a frame.
bool AutoplayShopper::Upgrade() {
    int chosen = -1;
    int cheapest = 0;
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> cost = Number(ShownAt(refs_.costs[i], kCosts[i]));
        if (!cost || *cost > MoneyBehaviour::MoneyAmount() || !CanPress(refs_.upgrades[i], kUpgrades[i]))
            continue;
        if (chosen < 0 || *cost < cheapest) {
            chosen = i;
            cheapest = *cost;
        }
    }
    const ShipCoreController* ship = refs_.hangar->CurrentShip();
    if (chosen < 0 || !ship) return false;
    const int before = MoneyBehaviour::MoneyAmount();
    Click(refs_.upgrades[chosen], kUpgrades[chosen]);
    if (MoneyBehaviour::MoneyAmount() == before) return false;
    Log(fmt::format("upgraded {} {} for {}", ship->GetShipName(), kParameters[chosen], cheapest));
    return true;
}
