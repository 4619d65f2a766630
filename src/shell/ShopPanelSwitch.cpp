/*
 * Compares the panel with the menu's state each frame and calls SetActive only on a difference; no
 * menu counts as closed.
 */
#include "shell/ShopPanelSwitch.h"

#include "battle/NGameMenu.h"

void ShopPanelSwitch::Update() {
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    const bool open = menu && menu->State() == NGameMenuState::Shop;
    if (panel && panel->activeSelf() != open) panel->SetActive(open);
}
