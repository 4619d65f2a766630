/*
 * Ties the game to the engine: one table pairs each scene name with its builder, and both the
 * engine's build list and the list of openable scenes are drawn from it. Installing also registers
 * the plugins, each as a name with a function that adds its components to the object it is handed.
 */
#include "scenes/GameScenes.h"

#include "ads/VQEvents.h"
#include "foundation/CustomQualitySetup.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/BattleScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/Models.h"
#include "scenes/OlderBattleScene.h"
#include "scenes/SceneCustomCode.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/EventManager.h"
#include "sdk/VQLoggerConsole.h"
#include "shell/CustomLevelLoader.h"

namespace scenes {

std::vector<engine::SceneDefinition> BuildList() {
    // A scene's place here is its build index, so a new one goes at the end; inserted earlier, it
    // would shift the indices after it.
    return {
        {"SceneCustomCode", BuildSceneCustomCode},
        {"menu", BuildMenuScene},
        {"Loca_1", BuildBattleScene},
        {"loading", BuildLoadingScene},
        {"Loca_2", BuildOlderBattleScene},
    };
}

std::vector<std::string> OpenableScenes() {
    std::vector<std::string> names;
    // The two exclusions go by name: an entry renamed in the list but not in its constant would
    // turn up among the openable scenes.
    for (const engine::SceneDefinition& scene : BuildList())
        if (scene.name != VQEvents::VQEvents::CUSTOM_CODE_SCENE_NAME &&
            scene.name != CustomLevelLoader::LOADING_SCENE_NAME)
            names.push_back(scene.name);
    return names;
}

void InstallGame() {
    engine::SceneManager::SetBuildList(BuildList());
    InstallModels();
    CustomCode::CustomResourcesManager::RegisterPlugin(
        "VQEvents", [](engine::GameObject& object) { object.AddComponent<VQEvents::VQEvents>(); });
    CustomCode::CustomResourcesManager::RegisterPlugin(
        "EventManager", [](engine::GameObject& object) { object.AddComponent<Metrova::EventManager>(); });
    CustomCode::CustomResourcesManager::RegisterPlugin("CustomQualitySetup", [](engine::GameObject& object) {
        object.AddComponent<CustomQualitySetup::CustomQualitySetup>();
    });
    CustomCode::CustomResourcesManager::RegisterPlugin("VQLoggerConsole", [](engine::GameObject& object) {
        object.AddComponent<VQLoggerConsole>();
        object.AddComponent<engine::SpriteRenderer>();
    });
}

}  // namespace scenes
