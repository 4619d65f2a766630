#include "scenes/GameScenes.h"

#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneCustomCode.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList() {
    // The battle scene gets its content with the battle.
    return {
        {"SceneCustomCode", BuildSceneCustomCode},
        {"menu", BuildMenuScene},
        {"Loca_1", nullptr},
        {"loading", BuildLoadingScene},
    };
}

void InstallGame() { engine::SceneManager::SetBuildList(BuildList()); }

}  // namespace scenes
