#include "app/AutoplayShopper.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <optional>
#include <utility>

#include "foundation/KeystashHelper.h"
#include "platform/core/Debug.h"
#include "shell/ButtonSpinnerShow.h"
#include "shell/ChoiceLock.h"
#include "shell/MoneyBehaviour.h"
#include "shell/PanelShipIndicators.h"
#include "shell/ShopAssets.h"
#include "shell/ShopPanelChoiceBih.h"

namespace {

using namespace autoplay;

// The menu, as the scene lays it out.
constexpr const char* kPlay = "Canvas/Play";
constexpr const char* kHangar = "Hangar";
constexpr const char* kShipPanel = "Canvas/ShipPanel";
constexpr const char* kOpenShipPanel = "Canvas/OpenShipPanel";
constexpr const char* kDaily = "Canvas/DailyBonus/Panel";
constexpr const char* kWheelButton = "Canvas/PrizeWheel";
constexpr const char* kWheelPanel = "Canvas/Spinner/Panel";
constexpr const char* kSpin = "Canvas/Spinner/Panel/Spin";
constexpr const char* kStripCell = "Canvas/Spinner/Panel/Roulette/Cell0";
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
    const Step before = step_;
    switch (step_) {
        case Step::WaitForHangar:
            if (HangarShowsShip() || patience_.GaveUp("waiting for the hangar to show its ship"))
                step_ = Step::Daily;
            break;
        case Step::Daily:
            if (!CollectDaily()) step_ = spends_ ? Step::Wheel : Step::Done;
            break;
        case Step::Wheel:
            if (!TakeFreeSpin()) step_ = Step::Shop;
            break;
        case Step::Shop:
            if (!Shop()) step_ = Step::Done;
            break;
        case Step::Done:
            return true;
    }
    if (step_ != before) {
        pressed_ = false;
        patience_.Restart();
    }
    return false;
}

// The menu has settled once Play shows and the hangar has shown its ship, bought or not.
bool AutoplayShopper::HangarShowsShip() {
    return Shows(kPlay) && (Shows(kShipPanel) || Shows(kOpenShipPanel));
}

// True while the daily bonus is being collected: its panel is tapped, again while it still
// answers (a tap changed nothing), until it hides once its coins are paid, one a frame.
bool AutoplayShopper::CollectDaily() {
    if (!pressed_) {
        if (JustSeen(refs_.daily, kDaily)) return true;
        if (!CanPress(refs_.daily, kDaily)) return false;
        coinsBefore_ = MoneyBehaviour::MoneyAmount();
    }
    if (!Shows(kDaily) || patience_.GaveUp("collecting the daily bonus", MoneyBehaviour::MoneyAmount())) {
        Log(fmt::format("collected the daily bonus, {} coins", MoneyBehaviour::MoneyAmount() - coinsBefore_));
        return false;
    }
    pressed_ = Click(refs_.daily, kDaily) || pressed_;
    return true;
}

bool AutoplayShopper::FreeSpinOffered() {
    return KeystashHelper::GetInt(ButtonSpinnerShow::SPINNER_ACTIVE) == 1 && ShopAssets::ReleaseItem() &&
           ShopAssets::ReleaseItem()->IsBought();
}

// Whether the spin button can be pressed, showing `picture` (any, for none).
bool AutoplayShopper::SpinButtonShows(const char* picture) {
    const engine::Image* image = ShownAt(refs_.spinImage, kSpin);
    return CanPress(refs_.spin, kSpin) && (!picture || (image && image->sprite == picture));
}

// Where the wheel's strip stands: it moves while the wheel spins.
float AutoplayShopper::StripPosition() {
    const engine::RectTransform* cell = ShownAt(refs_.stripCell, kStripCell);
    return cell ? cell->anchoredPosition.x : 0;
}

// True while the free spin is being taken: open the wheel, spin, collect once the button shows
// its collect picture, close once it shows its continue picture, and wait for the panel to go.
// Each press is made again until the wheel shows it heard it: the panel opened, the strip moved,
// the coins came, the button no longer answers.
bool AutoplayShopper::TakeFreeSpin() {
    const int coins = MoneyBehaviour::MoneyAmount();
    // Presses `button` when `ready`, until `heard`; then the flow goes on to `next`.
    const auto press = [&](Held<engine::Button>& button, const char* path, bool ready, bool heard,
                           WheelStep next, const char* awaited, double watched = 0) {
        if (pressed_ && heard) {
            wheelStep_ = next;
            pressed_ = false;
            patience_.Restart();
            return true;
        }
        if (ready) pressed_ = Click(button, path) || pressed_;
        return !patience_.GaveUp(fmt::format("waiting for the prize wheel's {}", awaited), watched);
    };
    switch (wheelStep_) {
        case WheelStep::Open:
            if (!pressed_) {
                if (!FreeSpinOffered()) return false;
                if (JustSeen(refs_.wheelButton, kWheelButton)) return true;
                if (!CanPress(refs_.wheelButton, kWheelButton)) return false;
            }
            return press(refs_.wheelButton, kWheelButton, true, Shows(kWheelPanel), WheelStep::Spin, "panel");
        case WheelStep::Spin:
            if (!pressed_) stripBefore_ = StripPosition();
            return press(refs_.spin, kSpin, SpinButtonShows(nullptr), StripPosition() != stripBefore_,
                         WheelStep::Collect, "spin button");
        case WheelStep::Collect:
            if (!pressed_) coinsBefore_ = coins;
            return press(refs_.spin, kSpin, SpinButtonShows("wheel_collect"), coins != coinsBefore_,
                         WheelStep::Continue, "collect button", StripPosition());
        case WheelStep::Continue:
            if (pressed_ && !CanPress(refs_.spin, kSpin))
                Log(fmt::format("collected {} coins from the wheel", coins - coinsBefore_));
            return press(refs_.spin, kSpin, SpinButtonShows("wheel_continue"), !CanPress(refs_.spin, kSpin),
                         WheelStep::Closing, "continue button", coins);
        case WheelStep::Closing:
            return Shows(kWheelPanel) && !patience_.GaveUp("waiting for the prize wheel to close");
    }
    return false;
}

// True while coins are being spent, or the hangar turns to a ship to sail.
bool AutoplayShopper::Shop() {
    if (!ShownAt(refs_.hangar, kHangar) || !ShownAt(refs_.lock, kHangar)) return false;
    if (errand_.ship >= 0) return RunErrand();
    return (!spendingOver_ && (BuyNextShip() || Upgrade())) || TurnToBoughtShip();
}

bool AutoplayShopper::GiveUpSpending(const std::string& what, double watched) {
    if (!patience_.GaveUp(what, watched)) return false;
    spendingOver_ = true;
    errand_ = {};
    return true;
}

// The next ship is the first one not bought yet; it is bought once its class is open and the
// coins reach its price.
bool AutoplayShopper::BuyNextShip() {
    const auto& ships = refs_.hangar.component->ShipCoreControllers();
    for (std::size_t i = 0; i < ships.size() && i < std::size(kShipButtons); ++i) {
        const ShipCoreController* ship = ships[i].Get();
        if (!ship || PanelShipIndicators::IsOpenedShip(ship)) continue;
        if (!refs_.lock.component->IsOpen(static_cast<int>(i)) ||
            MoneyBehaviour::MoneyAmount() < ship->ShipCore()->PriceUnlock)
            return false;
        errand_ = {static_cast<int>(i), true};
        patience_.Restart();
        return true;
    }
    return false;
}

// Play waits for a bought ship: a shown ship that is not bought (and, by now, cannot be) gives
// way to the last one bought in hangar order, the biggest. Tried once a visit.
bool AutoplayShopper::TurnToBoughtShip() {
    const ShopPanelChoiceBih& hangar = *refs_.hangar.component;
    if (turnTried_ || PanelShipIndicators::IsOpenedShip(hangar.CurrentShip())) return false;
    turnTried_ = true;
    const auto& ships = hangar.ShipCoreControllers();
    for (std::size_t i = std::min(ships.size(), std::size(kShipButtons)); i-- > 0;) {
        if (!PanelShipIndicators::IsOpenedShip(ships[i].Get())) continue;
        errand_ = {static_cast<int>(i), false};
        patience_.Restart();
        return true;
    }
    return false;
}

// Shows the errand's ship: presses its button (again while the hangar does not turn to it) and
// waits for the camera to arrive, which frees the ship buttons; then, to buy it, presses Buy
// (again once a tap has landed and the ship is still not bought). Each of the three waits has
// its own patience.
bool AutoplayShopper::RunErrand() {
    const ShopPanelChoiceBih& hangar = *refs_.hangar.component;
    const auto i = static_cast<std::size_t>(errand_.ship);
    ShipCoreController* ship = hangar.ShipCoreControllers()[i].Get();
    if (!ship) return !GiveUpSpending("a ship that left the hangar");
    const std::string name = ship->GetShipName();
    if (hangar.CurrentShip() != ship) {
        Click(refs_.shipButtons[i], kShipButtons[i]);
        return !GiveUpSpending("turning the hangar to " + name, 0);
    }
    if (!CanPress(refs_.shipButtons[i], kShipButtons[i]))
        return !GiveUpSpending("waiting for the hangar to show " + name, 1);
    if (errand_.buy && !PanelShipIndicators::IsOpenedShip(ship)) {
        Click(refs_.buy, kBuy);
        return !GiveUpSpending("buying " + name, 2);
    }
    Log(errand_.buy ? fmt::format("bought {} for {}", name, ship->ShipCore()->PriceUnlock)
                    : "turned the hangar to " + name);
    errand_ = {};
    patience_.Restart();
    return true;
}

// The cheapest upgrade of the shown ship that the coins reach, one at a time: once its tap has
// landed, the wallet shows whether it was paid; one not paid for is pressed again.
bool AutoplayShopper::Upgrade() {
    if (upgrade_.row >= 0) return AwaitUpgrade();
    int chosen = -1;
    int cheapest = 0;
    for (int i = 0; i < 3; ++i) {
        if (JustSeen(refs_.upgrades[i], kUpgrades[i])) return true;  // the rows have just come up
        const std::optional<int> cost = Number(ShownAt(refs_.costs[i], kCosts[i]));
        if (!cost || *cost > MoneyBehaviour::MoneyAmount() || !CanPress(refs_.upgrades[i], kUpgrades[i]))
            continue;
        if (chosen < 0 || *cost < cheapest) {
            chosen = i;
            cheapest = *cost;
        }
    }
    const ShipCoreController* ship = refs_.hangar.component->CurrentShip();
    if (chosen < 0 || !ship) return false;
    if (!Click(refs_.upgrades[chosen], kUpgrades[chosen])) return true;  // the finger is on another tap
    upgrade_ = {chosen, cheapest, MoneyBehaviour::MoneyAmount(),
                fmt::format("{} {}", ship->GetShipName(), kParameters[chosen])};
    return true;
}

bool AutoplayShopper::AwaitUpgrade() {
    if (AutoplayFingers::Get().Tapping()) return true;
    const PendingUpgrade tapped = std::exchange(upgrade_, {});
    if (MoneyBehaviour::MoneyAmount() == tapped.coinsBefore)
        return !GiveUpSpending("upgrading " + tapped.what);
    Log(fmt::format("upgraded {} for {}", tapped.what, tapped.cost));
    patience_.Restart();
    return true;
}
