#pragma once

namespace engine {

// Sets the device's screen as the runner and the window see it: the size in pixels, landscape left
// when it is at least as wide as high, otherwise portrait.
void SetDeviceScreen(int width, int height);

}  // namespace engine
