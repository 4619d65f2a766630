/*
 * Keeps the device facts, the quit request, the sleep setting and the opened URLs in one per-run
 * state, which the static methods read and write. The getters in the header go through Facts, so a
 * change made through that reference shows in the next call.
 */
#include "platform/system/Application.h"

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"

namespace engine {

namespace {
struct ApplicationState {
    DeviceFacts facts;
    bool quit = false;
    bool neverSleep = false;
    std::vector<std::string> openedURLs;
};
ApplicationState& State() { return PerRun<ApplicationState>(); }
}  // namespace

const char* ScreenOrientationName(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Unknown: return "Unknown";
        case ScreenOrientation::Portrait: return "Portrait";
        case ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    // Reached only by a value that is no enumerator, such as a number cast to the type.
    return "Unknown";
}

DeviceFacts& Application::Facts() { return State().facts; }

bool Application::isMobilePlatform() {
    return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
}

// Only the first request is logged; later ones find the flag set and change nothing.
void Application::Quit() {
    if (!State().quit) Debug::Log("Application quit requested");
    State().quit = true;
}

bool Application::quitRequested() { return State().quit; }

void Application::OpenURL(const std::string& url) {
    // Repeated URLs are kept, in the order they were opened.
    State().openedURLs.push_back(url);
    Debug::Log("Open URL: " + url);
}

const std::vector<std::string>& Application::openedURLs() { return State().openedURLs; }

bool Screen::neverSleep() { return State().neverSleep; }
void Screen::SetNeverSleep(bool on) { State().neverSleep = on; }

}  // namespace engine
