#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ads/VQEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/gui/GUI.h"
#include "platform/input/KeyCode.h"
#include "sdk/VQLogger.h"

namespace CustomCode {

// The start-up host of the SDK, in the first scene: creates the configuration reader, then the
// plugin objects, loads the first real scene and raises the start-up signal. It lives for the
// whole run and pushes its settings into the plugins' static copies every frame.
class CustomResourcesManager : public engine::Component {
public:
    enum class DebugMenuState { Main = 1, VqEvents = 2, Metrova = 3 };

    // Settings, as the scene sets them.
    std::string customCodeSceneName = "SceneCustomCode";
    bool shouldLoadNextScene = true;
    bool debugMenu = false;
    std::string assetBundlesNextSceneName;
    bool enableAssetBundles = false;
    bool enableMetrova = true;
    bool enableVQEvents = true;
    bool enableVQLogger = true;
    bool enableCustomQualitySetup = true;
    bool metrovaDebugMode = false;
    bool vqEventsDebugMode = false;
    bool vqEventsAutoInterstitial = true;
    VQEvents::VQEvents::AutoInterstitialScene::List vqEventsAutoInterstitialScenes;
    bool vqEventsCrossAd = false;
    bool vqEventsAdAtStart = true;
    float vqEventsStartScreenOpacity = 0.95f;
    bool vqEventsAutoPause = false;
    bool enableLogConsole = false;
    int consoleFontSize = 25;
    engine::KeyCode consoleToggleKey = engine::KeyCode::BackQuote;
    float consoleShakeAcceleration = 5;
    bool cqsCustomMode = false;

    static constexpr const char* CUSTOM_ITEM_PATH = "CustomCode";

    // Adds a plugin's component to its new object; may throw.
    using PluginFactory = std::function<void(engine::GameObject&)>;

    struct Statics {
        engine::Ref<CustomResourcesManager> Instance;
        bool isInit = false;
        engine::Event<> EndInit;
        bool isLoading = false;
        bool isLoadScript = false;
        bool raisingEndInit = false;
        std::vector<std::function<void()>> waitersDuringEndInit;
        VQLogger vqLogger = VQLogger::GetInstance("CustomResourceManager: ");
        // The plugin classes this build has, by their listed name.
        std::map<std::string, PluginFactory> pluginFactories;
    };
    static Statics& S();

    // Runs the callback at once when start-up has finished, otherwise when it does.
    static void isInitPlugin(std::function<void()> callback);
    static void RegisterPlugin(const std::string& listedName, PluginFactory factory);
    void OnApplicationInactive();

    void Awake() override;
    void Update() override;
    void OnGUI() override;

    const std::string& pluginsNamesForTests() const { return pluginsNames_; }
    DebugMenuState debugMenuState() const { return debugMenuState_; }

private:
    void PushSettings();
    void LoadPlugins();
    void ApplyProjectSwitches();
    void CreatePlugins();
    void FinishStartUp();
    engine::Routine FinishLater();
    void DrawMainPage();
    void DrawExitButton();

    std::string pluginsNames_;
    std::vector<std::string> classes_;
    DebugMenuState debugMenuState_ = DebugMenuState::Main;
    bool selectedStyleBuilt_ = false;
    engine::GUIStyle selectedButtonStyle_;
    engine::Rect MenuRect_;
    int gridX_ = 3;
    int gridY_ = 6;
    int dx_ = 0;
    int dy_ = 0;
    int btnIdx_ = -1;
};

}  // namespace CustomCode
