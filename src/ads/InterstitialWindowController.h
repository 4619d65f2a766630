#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ads/InterstitialWindow.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ZevaZoz::InterstitialManager {

// Turns the hub's open and close requests into window instances under its own object: one open
// window at a time, one instance per window id, closed instances kept for reuse.
class InterstitialWindowController : public engine::Component {
public:
    struct WindowPool {
        std::string Id;
        engine::Ref<engine::GameObject> interstitialWindow;
    };

    std::vector<WindowPool> interstitialWindowInPool;  // every instance made, in order
    std::vector<WindowPool> windowPool;                // the closed ones, free for reuse
    std::optional<WindowPool> currentInterstitialWindow;

    void OnEnable() override;
    void OnDisable() override;

    void OnActivateWindow(InterstitialWindow* window, bool status);

private:
    void ShowWindow(const InterstitialWindow& window);
    // Hides and frees the open window, when the request names it.
    void CloseWindow(const InterstitialWindow& window);
    void CreateWindow(const InterstitialWindow& window);
    void CloseCurrentWindow();
    bool ContainWindowInPool(const std::string& id) const;
    // The first instance ever made for the id, or null.
    const WindowPool* SearchWindowInPool(const std::string& id) const;
    void GetWindowInPool(const WindowPool& entry);
};

}  // namespace ZevaZoz::InterstitialManager
