#pragma once

namespace scenes {

// What a run asks of the start-up scene; the runner sets it before the first scene loads.
struct StartUpOptions {
    bool enableAssetBundles = false;  // load the packaged asset bundle before the menu
};
StartUpOptions& StartUp();

// The start-up scene: the SDK's start-up host with its settings, and the loading screen of the
// asset-bundle package.
void BuildSceneCustomCode();

}  // namespace scenes
