/*
 * Loads the game scene named by the settings on a click.
 */
#include "shell/ButtonPlay.h"

#include "foundation/AppSettings.h"
#include "platform/core/SceneManager.h"

void ButtonPlay::ButtonClicked() { engine::SceneManager::LoadScene(AppSettings::SceneGame()); }
