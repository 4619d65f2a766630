#pragma once

namespace scenes {

// The start-up scene: the SDK's start-up host with its settings.
void BuildSceneCustomCode();

}  // namespace scenes
