/*
 * Builds two root objects for the start-up scene, the SDK's resources manager and the loading
 * screen. The asset-bundle switch is read from StartUp() during the build, so it has to be set
 * before this runs.
 */
#include "scenes/SceneCustomCode.h"

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/ui/Widgets.h"
#include "scenes/AudioObjects.h"
#include "scenes/BundleLoadingScreen.h"
#include "sdk/CustomResourcesManager.h"

namespace scenes {

// Hands out a reference, so the runner writes into the same options that BuildSceneCustomCode
// reads.
StartUpOptions& StartUp() { return engine::PerRun<StartUpOptions>(); }

void BuildSceneCustomCode() {
    auto* host = engine::GameObject::Create("CustomResourcesManager");
    auto* manager = host->AddComponent<CustomCode::CustomResourcesManager>();
    manager->shouldLoadNextScene = true;
    manager->debugMenu = false;
    manager->vqEventsAutoPause = true;  // an open interstitial freezes the game
    manager->enableAssetBundles = StartUp().enableAssetBundles;
    manager->assetBundlesNextSceneName = "menu";
    BuildAdAudioPause();

    auto* loadingScreen = engine::GameObject::Create("BundleLoadingScreen");
    loadingScreen->AddComponent<engine::Text>();
    loadingScreen->AddComponent<BundleLoadingScreen>();
}

}  // namespace scenes
