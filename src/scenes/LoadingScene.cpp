/*
 * Assembles the loading screen in one call: a loader on an object of its own, apart from the
 * canvas, then the caption with the moving indicators below it.
 */
#include "scenes/LoadingScene.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/LoadingIndicators.h"
#include "scenes/SceneWidgets.h"
#include "shell/CustomLevelLoader.h"

namespace scenes {

void BuildLoadingScene() {
    engine::GameObject::Create("CustomLevelLoader")->AddComponent<CustomLevelLoader>();
    engine::GameObject* canvas = ScreenCanvas("Canvas");
    LocalizedText("Caption", *canvas, "[loading]", {0, 0}, 48);
    BuildLoadingIndicators(*canvas);
}

}  // namespace scenes
