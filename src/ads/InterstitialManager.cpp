/*
 * Decides which offer window opens when a placement asks. Requests arrive as hub events:
 * ShowInterstitial checks the cooldown, then TestShowInterstitial picks the start item on the
 * first request and the cycle on later ones. The stored launch counter, raised once per run in
 * Start, selects the plan entries. The chosen window is opened through the hub again, not
 * directly.
 */
#include "ads/InterstitialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ads/InterstitialEventManager.h"
#include "ads/InterstitialTimerManager.h"
#include "platform/core/Debug.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/store/PlayerPrefs.h"

namespace ZevaZoz::InterstitialManager {

namespace {

// The launch counter moves within 32 bits and stays at a limit once there, so that every launch
// has a defined counter and plan entry.
int Saturated(std::int64_t value) {
    // The sums are made in 64 bits before this clamp, since adding 1 to INT_MAX in an int would be
    // undefined.
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// The launch's entry of a plan of `count` entries; a launch counter of 0 or less (a store
// written by hand) still lands inside the plan.
int PlanPosition(int session, std::size_t count) {
    if (count == 0) return 0;
    const int n = static_cast<int>(count);
    // With 3 entries, launch 1 gives 0 and launch 4 gives 0 again. Launch 0 gives -1 % 3 = -1,
    // then (-1 + 3) % 3 = 2; without the added n the index would be negative.
    return (Saturated(std::int64_t{session} - 1) % n + n) % n;
}

}  // namespace

InterstitialManager::Statics& InterstitialManager::S() { return engine::PerRun<Statics>(); }

void InterstitialManager::OnEnable() {
    auto& hub = InterstitialEventManager::S();
    // A lambda carries no owner of its own, so `this` is passed as well; OnDisable unsubscribes by
    // that owner.
    hub.onShowInterstitial.Subscribe([this] { ShowInterstitial(); }, this);
    hub.onTestShowInterstitial.Subscribe([this] { TestShowInterstitial(); }, this);
    hub.onResetCycle.Subscribe([this] { ResetCycle(); }, this);
    hub.onChangeInterstitialCyclesData.Subscribe(
        [this](const std::vector<InterstitialCyclesData>& list) { ChangeInterstitialCyclesData(list); },
        this);
    hub.onChangeStartInterstitialData.Subscribe(
        [this](const std::vector<StartInterstitialData>& list) { ChangeStartInterstitialData(list); }, this);
}

void InterstitialManager::OnDisable() {
    auto& hub = InterstitialEventManager::S();
    hub.onShowInterstitial.UnsubscribeOwner(this);
    hub.onTestShowInterstitial.UnsubscribeOwner(this);
    hub.onResetCycle.UnsubscribeOwner(this);
    hub.onChangeInterstitialCyclesData.UnsubscribeOwner(this);
    hub.onChangeStartInterstitialData.UnsubscribeOwner(this);
}

void InterstitialManager::Start() {
    // A later manager in the same run removes itself before touching the counter, so one run
    // counts as one launch.
    if (S().isInit) {
        engine::Destroy(&gameObject());
        return;
    }
    S().isInit = true;
    // A store without the key reads 0, so the first launch is stored as 1 and takes entry 0.
    SetSession(Saturated(std::int64_t{Session()} + 1));
    engine::DontDestroyOnLoad(&gameObject());
}

int InterstitialManager::Session() { return engine::PlayerPrefs::GetInt(sessionKey, 0); }

void InterstitialManager::SetSession(int session) { engine::PlayerPrefs::SetInt(sessionKey, session); }

int InterstitialManager::InterstitialCycleConfigVersion() const {
    return PlanPosition(Session(), interstitialCyclesData.size());
}

int InterstitialManager::StartInterstitialConfigVersion() const {
    return PlanPosition(Session(), startInterstitialData.size());
}

std::vector<std::shared_ptr<InterstitialData>> InterstitialManager::InterstitialCycle() const {
    if (interstitialCyclesData.empty()) return {};
    return interstitialCyclesData[InterstitialCycleConfigVersion()].interstitialData;
}

std::shared_ptr<InterstitialData> InterstitialManager::StartInterstitial() const {
    if (startInterstitialData.empty()) return nullptr;
    return startInterstitialData[StartInterstitialConfigVersion()].interstitialData;
}

void InterstitialManager::ShowInterstitial() {
    // The test request enters below this check and so ignores the cooldown, but it uses up the
    // same start item and cycle positions.
    if (!InterstitialTimerManager::TimeIsOver()) return;
    TestShowInterstitial();
}

void InterstitialManager::TestShowInterstitial() {
    if (firstShowInterstitial) {
        // Cleared before the attempt, so the start turn is spent even when the item is missing or
        // already bought.
        firstShowInterstitial = false;
        ShowStartInterstitial();
    } else {
        ShowCycle();
    }
}

void InterstitialManager::ShowStartInterstitial() {
    engine::Debug::Log(
        fmt::format("Offers: launch {} takes start version {} of {} and cycle version {} of {}", Session(),
                    StartInterstitialConfigVersion(), startInterstitialData.size(),
                    InterstitialCycleConfigVersion(), interstitialCyclesData.size()));
    const std::shared_ptr<InterstitialData> item = StartInterstitial();
    if (!item || !item->interstitialWindow) return;
    if (item->interstitialWindow->IsBought()) {
        // A bought start item opens nothing but still starts its cooldown, which delays the first
        // cycle item.
        item->AddTime();
        return;
    }
    ShowInterstitial(item);
}

void InterstitialManager::ShowCycle() {
    // A local copy, so `item` below stays valid if a handler replaces the plan while the window
    // opens.
    const std::vector<std::shared_ptr<InterstitialData>> cycle = InterstitialCycle();
    if (cycle.empty()) return;
    // Wraps after the last item: in a cycle of 3, showing index 2 leaves 3, which becomes 0 here.
    // It also covers a plan replaced by a shorter one.
    if (currentInterstitialDatas >= static_cast<int>(cycle.size())) currentInterstitialDatas = 0;
    for (std::size_t i = static_cast<std::size_t>(currentInterstitialDatas); i < cycle.size(); ++i) {
        const std::shared_ptr<InterstitialData>& item = cycle[i];
        if (!item || !item->interstitialWindow) {
            engine::Debug::LogError("Нет окна на элементе цикла");
            return;
        }
        if (item->interstitialWindow->IsBought()) continue;
        ShowInterstitial(item);
        currentInterstitialDatas = static_cast<int>(i) + 1;
        return;
    }
}

void InterstitialManager::ShowInterstitial(const std::shared_ptr<InterstitialData>& item) {
    if (!item || !item->interstitialWindow) return;
    // Set before the event, so its handlers can already read the item being opened. No cooldown
    // starts here; ExampleAdsWindow, for one, starts it on closing.
    S().currentInterstitialData = item;
    engine::Debug::Log(
        fmt::format("Offers: showing {} in window {}", item->Id(), item->interstitialWindow->Id()));
    InterstitialEventManager::ActivateInterstitialWindow(item->interstitialWindow.get(), true);
}

}  // namespace ZevaZoz::InterstitialManager
