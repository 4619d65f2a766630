#pragma once
#include <string>
#include <vector>

#include "platform/core/SceneManager.h"

namespace scenes {

// The build list in order: 0 "SceneCustomCode", 1 "menu", 2 "Loca_1", 3 "loading".
std::vector<engine::SceneDefinition> BuildList();

// The scenes of the build list a player can be taken to: all but the start-up and loading scenes.
std::vector<std::string> OpenableScenes();

// Installs the game into the current run: the build list, the models and the plugin classes of
// this build.
void InstallGame();

}  // namespace scenes
