/*
 * Handles open and close requests from the hub event with three records: every instance made, the
 * closed ones, and the open one. OnActivateWindow is the entry point. An open request first moves
 * the open entry into windowPool, then ShowWindow either takes a closed entry back out or
 * instantiates the window's prefab. Within these methods an id sits in windowPool or in
 * currentInterstitialWindow, not in both, which is what keeps a second instance of an id from
 * being made.
 */
#include "ads/InterstitialWindowController.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/InterstitialEventManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefab.h"

namespace ZevaZoz::InterstitialManager {

void InterstitialWindowController::OnEnable() {
    InterstitialEventManager::S().onActivateInterstitialWindow.Subscribe(
        this, &InterstitialWindowController::OnActivateWindow);
}

void InterstitialWindowController::OnDisable() {
    // Only the subscription ends here: the open window and both lists stay as they are.
    InterstitialEventManager::S().onActivateInterstitialWindow.UnsubscribeOwner(this);
}

void InterstitialWindowController::OnActivateWindow(InterstitialWindow* window, bool status) {
    // This runs before the null check, so an open request with a null window still closes the open
    // one. A request for the window that is already open closes it and reopens the same instance
    // from the pool.
    if (status) CloseCurrentWindow();
    if (!window) {
        engine::Debug::LogError("Вызов пустого окна");
        return;
    }
    if (status)
        ShowWindow(*window);
    else
        CloseWindow(*window);
}

void InterstitialWindowController::CloseCurrentWindow() {
    if (!currentInterstitialWindow) return;
    // A copy is needed because reset() on the next line destroys the stored entry.
    const WindowPool entry = *currentInterstitialWindow;
    currentInterstitialWindow.reset();
    if (entry.interstitialWindow) entry.interstitialWindow->SetActive(false);
    windowPool.push_back(entry);
    engine::Debug::Log(fmt::format("Offers: window {} closed", entry.Id));
}

void InterstitialWindowController::CloseWindow(const InterstitialWindow& window) {
    // A request for a window that is not the open one would pool an entry a second time.
    if (currentInterstitialWindow && currentInterstitialWindow->Id == window.Id()) CloseCurrentWindow();
}

void InterstitialWindowController::ShowWindow(const InterstitialWindow& window) {
    if (ContainWindowInPool(window.Id()))
        if (const WindowPool* entry = SearchWindowInPool(window.Id())) {
            GetWindowInPool(*entry);
            return;
        }
    CreateWindow(window);
}

// The entry passed in lives in interstitialWindowInPool, so the erase from windowPool leaves the
// reference valid. An element of windowPool itself must not be passed, as it would be erased while
// still in use.
void InterstitialWindowController::GetWindowInPool(const WindowPool& entry) {
    currentInterstitialWindow = entry;
    const auto free = std::find_if(windowPool.begin(), windowPool.end(),
                                   [&](const WindowPool& e) { return e.Id == entry.Id; });
    if (free != windowPool.end()) windowPool.erase(free);
    engine::Debug::Log(fmt::format("Offers: window {} opened", entry.Id));
    if (entry.interstitialWindow) entry.interstitialWindow->SetActive(true);
}

void InterstitialWindowController::CreateWindow(const InterstitialWindow& window) {
    engine::GameObject* instance = engine::Instantiate(window.Window(), &transform());
    instance->SetName(window.Id());
    const WindowPool entry{window.Id(), instance};
    currentInterstitialWindow = entry;
    // A new instance joins the full list at once, but reaches windowPool only when
    // CloseCurrentWindow closes it.
    interstitialWindowInPool.push_back(entry);
    engine::Debug::Log(fmt::format("Offers: window {} opened", entry.Id));
    instance->SetActive(true);
}

bool InterstitialWindowController::ContainWindowInPool(const std::string& id) const {
    return std::any_of(windowPool.begin(), windowPool.end(), [&](const WindowPool& e) { return e.Id == id; });
}

const InterstitialWindowController::WindowPool* InterstitialWindowController::SearchWindowInPool(
    const std::string& id) const {
    for (const WindowPool& entry : interstitialWindowInPool)
        if (entry.Id == id) return &entry;
    return nullptr;
}

}  // namespace ZevaZoz::InterstitialManager
