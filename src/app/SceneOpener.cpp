/*
 * Waits, frame by frame, until the menu scene is active and NMenu has initialised, then loads
 * `scene_` once.
 */
#include "app/SceneOpener.h"

#include "platform/core/SceneManager.h"
#include "shell/CustomLevelLoader.h"
#include "shell/NMenu.h"

void SceneOpener::AfterFrame() {
    if (opened_ || scene_.empty() || engine::SceneManager::GetActiveScene().name != "menu" ||
        !NMenu::S().InitComplete)
        return;
    opened_ = true;
    CustomLevelLoader::LoadLevel(scene_);
}
