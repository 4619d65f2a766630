/*
 * Toggles the map's backdrop and panel together, then leaves the pause or resume to NGameMenu,
 * whose state sets the time scale. Without a menu the map still opens and closes, but the clock is
 * not touched.
 */
#include "battle/MapController.h"

#include "battle/NGameMenu.h"
#include "platform/core/SceneManager.h"

void MapController::Show(bool open) {
    if (imBack) imBack->SetEnabled(open);
    if (objMap) objMap->SetActive(open);
}

void MapController::OnOpen() {
    Show(true);
    if (NGameMenu* menu = NGameMenu::S().Instance.Get()) menu->OnPauseButton_Click();
}

void MapController::OnClose() {
    Show(false);
    if (NGameMenu* menu = NGameMenu::S().Instance.Get()) menu->OnPlayBackButton_Click();
}

void MapController::Go(const std::string& scene) {
    if (engine::SceneManager::GetActiveScene().name != scene) engine::SceneManager::LoadScene(scene);
}
