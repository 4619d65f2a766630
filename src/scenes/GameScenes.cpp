#include "scenes/GameScenes.h"

#include "scenes/BattleScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneCustomCode.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList() {
    return {
        {"SceneCustomCode", BuildSceneCustomCode},
        {"menu", BuildMenuScene},
        {"Loca_1", BuildBattleScene},
        {"loading", BuildLoadingScene},
    };
}

void InstallGame() { engine::SceneManager::SetBuildList(BuildList()); }

}  // namespace scenes
