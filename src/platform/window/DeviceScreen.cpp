/*
 * Writes the screen's size, and the orientation derived from it, into the Application's shared
 * facts, replacing what was there.
 */
#include "platform/window/DeviceScreen.h"

#include "platform/system/Application.h"

namespace engine {

void SetDeviceScreen(int width, int height) {
    auto& facts = Application::Facts();
    facts.screenWidth = width;
    facts.screenHeight = height;
    facts.orientation = width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

}  // namespace engine
