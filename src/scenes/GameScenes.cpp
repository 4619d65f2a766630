#include "scenes/GameScenes.h"

#include "ads/VQEvents.h"
#include "platform/core/GameObject.h"
#include "scenes/BattleScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/SceneCustomCode.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/EventManager.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList() {
    return {
        {"SceneCustomCode", BuildSceneCustomCode},
        {"menu", BuildMenuScene},
        {"Loca_1", BuildBattleScene},
        {"loading", BuildLoadingScene},
    };
}

void InstallGame() {
    engine::SceneManager::SetBuildList(BuildList());
    CustomCode::CustomResourcesManager::RegisterPlugin(
        "VQEvents", [](engine::GameObject& object) { object.AddComponent<VQEvents::VQEvents>(); });
    CustomCode::CustomResourcesManager::RegisterPlugin(
        "EventManager", [](engine::GameObject& object) { object.AddComponent<Metrova::EventManager>(); });
}

}  // namespace scenes
