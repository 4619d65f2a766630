#pragma once
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/system/SystemLanguage.h"

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, WebGLPlayer, LinuxEditor };
// Unknown (0) stands for an orientation not yet seen.
enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
const char* ScreenOrientationName(ScreenOrientation orientation);
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the device and the app, from one settable source: the runner fills them from
// its options, tests set what they need. The default device is an Android phone in landscape.
struct DeviceFacts {
    int screenWidth = 1920;
    int screenHeight = 1080;
    float screenDpi = 320;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int systemMemoryMB = 4096;
    SystemLanguage systemLanguage = SystemLanguage::English;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string appVersion = "1.0";
    std::string productName = "navalbattle";
    bool developmentBuild = false;
    bool isEditor = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string deviceModel = "Desktop";
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    std::string assetsDir;
    std::string streamingAssetsPath;
    std::string persistentDataPath;
};

class Application {
public:
    static DeviceFacts& Facts();

    static RuntimePlatform platform() { return Facts().platform; }
    static bool isMobilePlatform();
    static bool isEditor() { return Facts().isEditor; }
    static bool isDebugBuild() { return Facts().developmentBuild; }
    static const std::string& version() { return Facts().appVersion; }
    static const std::string& productName() { return Facts().productName; }
    static SystemLanguage systemLanguage() { return Facts().systemLanguage; }
    static NetworkReachability internetReachability() { return Facts().reachability; }
    // The packaged files' folder: a plain path, or a URL where files live inside an archive.
    static const std::string& streamingAssetsPath() { return Facts().streamingAssetsPath; }
    static const std::string& persistentDataPath() { return Facts().persistentDataPath; }

    // Asks the app to quit at the end of the frame loop.
    static void Quit();
    static bool quitRequested();

    // Recorded and logged for the runner and tests; nothing is opened on the desktop.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
};

class Screen {
public:
    static int width() { return Application::Facts().screenWidth; }
    static int height() { return Application::Facts().screenHeight; }
    static float dpi() { return Application::Facts().screenDpi; }
    static ScreenOrientation orientation() { return Application::Facts().orientation; }
    static void SetOrientation(ScreenOrientation o) { Application::Facts().orientation = o; }
    static bool neverSleep();
    static void SetNeverSleep(bool on);
};

class SystemInfo {
public:
    static int systemMemorySize() { return Application::Facts().systemMemoryMB; }
    static const std::string& deviceModel() { return Application::Facts().deviceModel; }
    static const std::string& deviceUniqueIdentifier() { return Application::Facts().deviceUniqueIdentifier; }
};

}  // namespace engine
