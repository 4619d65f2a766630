#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Prefab.h"

namespace ZevaZoz::InterstitialManager {

// One window, shared by every scene: its id (also the name of its scene object), the template the
// window controller makes its instance from, and the bought flag kept in the store.
class InterstitialWindow {
public:
    static constexpr const char* INTERSTITIAL_STATUS_KEY = "InterstitialStatus";

    std::string id;
    engine::Prefab window;
    // Raised when the bought flag changes.
    engine::Event<> onChangeStatus;

    const std::string& Id() const { return id; }
    const engine::Prefab& Window() const { return window; }

    // The stored integer under "InterstitialStatus" + id is 1.
    bool IsBought() const;
    // Stores a changed flag (without saving), raises onChangeStatus, and closes the window once
    // it is bought.
    void SetIsBought(bool bought);

    // Asks the window controller to open (true) or close (false) this window.
    void ActivateInterstitialWindow(bool status);
};

}  // namespace ZevaZoz::InterstitialManager
