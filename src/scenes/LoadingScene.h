#pragma once

namespace scenes {

// The loading scene: the loader that opens the requested scene, and its caption.
void BuildLoadingScene();

}  // namespace scenes
