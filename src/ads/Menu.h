#pragma once
#include "sdk/DebugMenu.h"
#include "sdk/DebugMenuButton.h"
#include "sdk/DebugMenuFolder.h"

namespace VQEvents::UI {

struct MenuPlugin {
    static constexpr const char* kName = "VQ Events";
};

using GUIButton = CustomCode::DebugMenuButton;
using MenuFolder = CustomCode::DebugMenuFolder<MenuPlugin>;

// The SDK debug menu: pages of buttons that drive the ad API, the ad listeners and the social
// profiles by hand.
class Menu : public CustomCode::DebugMenu<MenuPlugin> {
public:
    Menu();

private:
    void InitMenuFolder();
};

}  // namespace VQEvents::UI
