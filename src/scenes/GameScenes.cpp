#include "scenes/GameScenes.h"

#include "scenes/SceneCustomCode.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList() {
    // The menu, battle and loading scenes get their content with the game's shell and battle.
    return {
        {"SceneCustomCode", BuildSceneCustomCode},
        {"menu", nullptr},
        {"Loca_1", nullptr},
        {"loading", nullptr},
    };
}

void InstallGame() { engine::SceneManager::SetBuildList(BuildList()); }

}  // namespace scenes
