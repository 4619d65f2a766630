#pragma once
#include "sdk/DebugMenu.h"
#include "sdk/DebugMenuButton.h"
#include "sdk/DebugMenuFolder.h"

namespace Metrova::UI {

struct MenuPlugin {
    static constexpr const char* kName = "Metrova";
};

using GUIButton = CustomCode::DebugMenuButton;
using MenuFolder = CustomCode::DebugMenuFolder<MenuPlugin>;

// The analytics debug menu: pages of buttons that send test reports with fixed values.
class Menu : public CustomCode::DebugMenu<MenuPlugin> {
public:
    Menu();

private:
    void InitMenuFolder();
};

}  // namespace Metrova::UI
