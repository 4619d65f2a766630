#include "scenes/SceneCustomCode.h"

#include "platform/core/GameObject.h"
#include "scenes/AudioObjects.h"
#include "sdk/CustomResourcesManager.h"

namespace scenes {

void BuildSceneCustomCode() {
    auto* host = engine::GameObject::Create("CustomResourcesManager");
    auto* manager = host->AddComponent<CustomCode::CustomResourcesManager>();
    manager->shouldLoadNextScene = true;
    manager->debugMenu = false;
    manager->vqEventsAutoPause = true;  // an open interstitial freezes the game
    BuildAdAudioPause();
}

}  // namespace scenes
