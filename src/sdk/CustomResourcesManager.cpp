/*
 * Runs the SDK's start-up as a chain. Awake keeps one host and creates the configuration parser;
 * when parsing ends, LoadPlugins merges the project's switches into the host's fields and creates
 * the listed plugins; FinishStartUp then loads the next scene if needed and raises EndInit.
 * PushSettings carries settings one way, from the host to the plugins' statics. Flags in the
 * shared Statics record how far start-up has come and decide whether a waiting callback runs at
 * once, subscribes or is queued. The debug menu draws its own main page and leaves the other pages
 * to the plugins.
 */
#include "sdk/CustomResourcesManager.h"

#include <algorithm>
#include <cctype>

#include "foundation/CustomQualitySetup.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeepFirstInstance.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/system/Application.h"
#include "sdk/CustomResourcesManagerAssetBundles.h"
#include "sdk/DebugMenuLayout.h"
#include "sdk/EventManager.h"
#include "sdk/VQLoggerConsole.h"
#include "sdk/VQParseJsonConfig.h"

namespace CustomCode {

using VQConfigsParser::VQBuildParamsInside;
using VQConfigsParser::VQParseJsonConfig;
using VQConfigsParser::VQProjectInfoInside;
using Facade = VQEvents::VQEvents;

namespace {

// The host's public switches in declaration order, for the project's debug-mode list.
struct BoolField {
    const char* name;
    bool CustomResourcesManager::* field;
};
// LoadPlugins takes the first name that matches, so the order can matter.
const BoolField kBoolFields[] = {
    {"shouldLoadNextScene", &CustomResourcesManager::shouldLoadNextScene},
    {"debugMenu", &CustomResourcesManager::debugMenu},
    {"enableAssetBundles", &CustomResourcesManager::enableAssetBundles},
    {"enableMetrova", &CustomResourcesManager::enableMetrova},
    {"enableVQEvents", &CustomResourcesManager::enableVQEvents},
    {"enableVQLogger", &CustomResourcesManager::enableVQLogger},
    {"enableCustomQualitySetup", &CustomResourcesManager::enableCustomQualitySetup},
    {"metrovaDebugMode", &CustomResourcesManager::metrovaDebugMode},
    {"vqEventsDebugMode", &CustomResourcesManager::vqEventsDebugMode},
    {"vqEventsAutoInterstitial", &CustomResourcesManager::vqEventsAutoInterstitial},
    {"vqEventsCrossAd", &CustomResourcesManager::vqEventsCrossAd},
    {"vqEventsAdAtStart", &CustomResourcesManager::vqEventsAdAtStart},
    {"vqEventsAutoPause", &CustomResourcesManager::vqEventsAutoPause},
    {"enableLogConsole", &CustomResourcesManager::enableLogConsole},
    {"cqsCustomMode", &CustomResourcesManager::cqsCustomMode},
};

// The plugins the host knows: listed name, switch, object name and its line in the log.
struct PluginRow {
    const char* listedName;
    bool CustomResourcesManager::* enabled;
    const char* objectName;
    const char* line;
};
// The listed name is also the key into pluginFactories and may differ from the object's name:
// EventManager is created as an object called Metrova.
const PluginRow kPlugins[] = {
    {"VQEvents", &CustomResourcesManager::enableVQEvents, "VQEvents", "    VQ Events\n"},
    {"CustomQualitySetup", &CustomResourcesManager::enableCustomQualitySetup, "CustomQualitySetup",
     "    Custom Quality Setup\n"},
    {"EventManager", &CustomResourcesManager::enableMetrova, "Metrova", "    Metrova\n"},
    {"VQLoggerConsole", &CustomResourcesManager::enableVQLogger, "VQLogger", "    VQ Logger\n"},
};

std::string Lower(std::string s) {
    // The unsigned char parameter matters, as tolower is undefined for negative values other than
    // EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Compares first, so that an unchanged string or list is not copied again every frame.
template <class T>
void PushIfDifferent(const T& setting, T& copy) {
    if (copy != setting) copy = setting;
}

}  // namespace

CustomResourcesManager::Statics& CustomResourcesManager::S() { return engine::PerRun<Statics>(); }

// An empty callback is ignored. The queue covers the time while EndInit is being raised, when
// isInit is still false but the event is already going through its subscribers.
void CustomResourcesManager::isInitPlugin(std::function<void()> callback) {
    if (!callback) return;
    auto& s = S();
    if (s.isInit)
        callback();
    else if (s.raisingEndInit)
        s.waitersDuringEndInit.push_back(std::move(callback));  // runs once start-up has finished
    else
        s.EndInit.Subscribe(std::move(callback));
}

// Registering a name again replaces its factory. It has to happen before CreatePlugins runs, which
// looks each name up once.
void CustomResourcesManager::RegisterPlugin(const std::string& listedName, PluginFactory factory) {
    S().pluginFactories[listedName] = std::move(factory);
}

void CustomResourcesManager::OnApplicationInactive() { Facade::OnApplicationInactive(); }

void CustomResourcesManager::Awake() {
    auto& s = S();
    // A second host stops here, before it can create another parser or push its own settings.
    if (!engine::KeepFirstInstance(s.Instance, *this)) return;

    engine::GameObject* parser = engine::GameObject::Create("VQConfigsParser");
    parser->AddComponent<VQParseJsonConfig>();
    // The callback may run after the host is gone, so it holds a Ref and tests it instead of
    // capturing a bare this.
    engine::Ref<CustomResourcesManager> self(this);
    VQParseJsonConfig::isParseEnd([self] {
        if (self) self->LoadPlugins();
    });
    pluginsNames_ += "    VQ Configs Parser\n";

    // These flags are statics, so they can be set without a plugin object.
    VQLoggerConsole::S().customCodeEnable = true;
    Facade::S().customCodeEnable = true;
    Metrova::EventManager::S().customCodeEnable = true;
    CustomQualitySetup::CustomQualitySetup::S().customCodeEnable = true;
    PushSettings();
}

void CustomResourcesManager::Update() {
    // Only the kept host pushes; otherwise two hosts with different settings would overwrite each
    // other's values every frame.
    if (S().Instance.Get() == this) PushSettings();
}

// A value written straight into one of these copies lasts only until the next push, so change the
// host's field instead.
void CustomResourcesManager::PushSettings() {
    PushIfDifferent(assetBundlesNextSceneName, CustomResourcesManagerAssetBundles::S().nextSceneName);
    PushIfDifferent(metrovaDebugMode, Metrova::EventManager::S().ccDebugMode);
    auto& facade = Facade::S();
    PushIfDifferent(vqEventsDebugMode, facade.ccDebugMode);
    PushIfDifferent(vqEventsAutoInterstitial, facade.ccAutoInterstitial);
    PushIfDifferent(vqEventsAutoInterstitialScenes, facade.ccAutoInterstitialScenes);
    PushIfDifferent(vqEventsCrossAd, facade.ccCrossAd);
    PushIfDifferent(vqEventsAdAtStart, facade.ccAdAtStart);
    PushIfDifferent(vqEventsStartScreenOpacity, facade.ccStartScreenOpacity);
    PushIfDifferent(vqEventsAutoPause, facade.ccAutoPause);
    auto& console = VQLoggerConsole::S();
    PushIfDifferent(enableLogConsole, console.ccEnableConsole);
    PushIfDifferent(consoleFontSize, console.ccFontSize);
    PushIfDifferent(consoleToggleKey, console.ccToggleKey);
    PushIfDifferent(consoleShakeAcceleration, console.ccShakeAcceleration);
    PushIfDifferent(cqsCustomMode, CustomQualitySetup::CustomQualitySetup::S().ccCustomMode);
}

void CustomResourcesManager::LoadPlugins() {
    auto& s = S();
    if (s.isLoading) return;
    s.isLoading = true;

    // Has to come before the scene list below, which depends on the vqEventsAutoInterstitial value
    // set here.
    ApplyProjectSwitches();
    const auto& project = VQProjectInfoInside::Get();
    for (const auto& plugin : project.debugModeForPlugins) {
        // "Metrova" becomes "metrovadebugmode" and matches metrovaDebugMode in lower case. The
        // search accepts part of a name, so "Events" finds vqEventsDebugMode. This can turn a
        // switch on but never off.
        const std::string wanted = Lower(plugin) + "debugmode";
        for (const auto& f : kBoolFields)
            if (Lower(f.name).find(wanted) != std::string::npos) {
                s.Instance.Get()->*f.field = true;
                break;
            }
    }
    if (vqEventsAutoInterstitial && project.autoInterstitialScenes)
        vqEventsAutoInterstitialScenes = Facade::AutoInterstitialScene::UpdateList(vqEventsAutoInterstitialScenes, false);

    classes_ = engine::Resources::TextNamesIn(CUSTOM_ITEM_PATH);
    if (auto it = std::find(classes_.begin(), classes_.end(), "VQLoggerConsole"); it != classes_.end()) {
        // Moves one entry to the end and keeps the order of the rest: console, A, B becomes A, B,
        // console.
        std::rotate(it, it + 1, classes_.end());  // the console is created last
    }
    PushSettings();  // plugins that start in this frame see the project's switches
    CreatePlugins();

    if (s.isLoadScript) return;
    // Set before either way of finishing, so that the scene load and EndInit are not repeated by a
    // later call.
    s.isLoadScript = true;
    if (project.eventConsole && VQBuildParamsInside::Get().build_type == "test") {
        // Until the coroutine finishes, isLoading stays true and isInit false, so new callbacks
        // still subscribe to EndInit.
        StartCoroutine(FinishLater());
        return;
    }
    FinishStartUp();
    s.isLoading = false;
}

// The first four values replace the scene's settings outright. The console switch can only be
// turned on here, and debugMenu keeps the scene's value when customCodeDebug is empty; any text
// other than exactly "True" turns it off.
void CustomResourcesManager::ApplyProjectSwitches() {
    const auto& project = VQProjectInfoInside::Get();
    vqEventsAutoInterstitial = !project.disableAutoInterstitial;
    vqEventsCrossAd = project.crossAd;
    vqEventsAdAtStart = project.advertisingAtTheStart;
    vqEventsStartScreenOpacity = project.startScreenOpacity;
    if (project.enableVQLoggerConsole) enableLogConsole = true;
    if (!project.customCodeDebug.empty()) debugMenu = project.customCodeDebug == "True";
}

void CustomResourcesManager::CreatePlugins() {
    auto& s = S();
    // This component goes on the host's own object and needs neither a listed name nor a factory.
    if (enableAssetBundles) gameObject().AddComponent<CustomResourcesManagerAssetBundles>();
    for (const auto& listed : classes_) {
        const auto row = std::find_if(std::begin(kPlugins), std::end(kPlugins),
                                      [&](const PluginRow& r) { return listed == r.listedName; });
        if (row == std::end(kPlugins) || !(this->*(row->enabled))) continue;
        const auto factory = s.pluginFactories.find(listed);
        if (factory == s.pluginFactories.end()) continue;  // this build has no such plugin class
        // A std::exception from one factory costs only that plugin, and the loop goes on. The name
        // is added after the factory returns, so a failed plugin is not in the logged list,
        // although its object has already been requested.
        try {
            engine::GameObject* object = engine::GameObject::Create(row->objectName);
            factory->second(*object);
            pluginsNames_ += row->line;
        } catch (const std::exception& e) {
            s.vqLogger.LogException(e);
        }
    }
    // Drops the last line's newline. The text must not be empty here, as pop_back on an empty
    // string is undefined.
    pluginsNames_.pop_back();
    s.vqLogger.Log("Starts with plugins:\n" + pluginsNames_);
}

engine::Routine CustomResourcesManager::FinishLater() {
    co_await engine::Seconds(0.2);
    FinishStartUp();
    S().isLoading = false;
}

void CustomResourcesManager::FinishStartUp() {
    auto& s = S();
    // The host leaves the scene change to the asset bundle loader when that is enabled and has a
    // scene name. The check of the active scene below also prevents a jump when the host wakes in
    // some other scene.
    const bool loaderOwnsNextScene = enableAssetBundles && !assetBundlesNextSceneName.empty();
    if (shouldLoadNextScene && !loaderOwnsNextScene &&
        engine::SceneManager::GetActiveScene().name == customCodeSceneName)
        engine::SceneManager::LoadScene(1);

    // While this is true, a callback registered by a subscriber goes to the waiting list instead
    // of the event being raised.
    s.raisingEndInit = true;
    s.EndInit.Raise();
    s.raisingEndInit = false;
    // Set before the queued callbacks run, so that one which registers another gets it run at
    // once.
    s.isInit = true;
    VQLoggerConsole::S().customCodeIsInit = true;
    // Moving the list to a local keeps the loop independent of the shared one; clear() then gives
    // the moved-from vector a known, empty state.
    auto late = std::move(s.waitersDuringEndInit);
    s.waitersDuringEndInit.clear();
    for (auto& callback : late) callback();
}

// --- debug menu ---

void CustomResourcesManager::OnGUI() {
    if (!debugMenu || S().Instance.Get() != this) return;
    // Built on the first draw and kept: a copy of the skin's button that shows its hover
    // background all the time.
    if (!selectedStyleBuilt_) {
        selectedButtonStyle_ = engine::GUI::skin().button;
        selectedButtonStyle_.normalBackground = selectedButtonStyle_.hoverBackground;
        selectedStyleBuilt_ = true;
    }
    switch (debugMenuState_) {
        case DebugMenuState::Metrova:
            // The plugin may have no instance; the exit button is drawn regardless, so the user
            // can still go back.
            if (auto* analytics = Metrova::EventManager::S().Instance.Get()) analytics->DrawDebugMenu();
            DrawExitButton();
            break;
        case DebugMenuState::VqEvents:
            if (auto* facade = Facade::S().Instance.Get()) facade->DrawDebugMenu();
            DrawExitButton();
            break;
        case DebugMenuState::Main: DrawMainPage(); break;
    }
}

void CustomResourcesManager::DrawMainPage() {
    // Showing this page switches both debug modes on in the host, and the next PushSettings passes
    // them to the plugins. Leaving the page does not switch them off.
    metrovaDebugMode = true;
    vqEventsDebugMode = true;
    // Computed on every draw, so the menu follows the screen size. The results are kept in members
    // because DrawExitButton needs them on the plugin pages, which are reached through this one.
    const DebugMenuLayout layout(engine::Screen::width(), engine::Screen::height(), gridX_, gridY_);
    dx_ = layout.dx;
    dy_ = layout.dy;
    MenuRect_ = layout.MenuRect;

    const engine::GUIStyle box = DebugMenuLayout::TitleStyle(MenuRect_);
    engine::GUI::Box(MenuRect_, "Custom Code Debug Menu\nPlugin: Custom Code\nCurrent Position: Plugins", box);

    // Index 0 is the Metrova button, 1 is VQEvents and 100 is Exit; the initial -1 highlights
    // none.
    auto style = [&](int index) { return index == btnIdx_ ? selectedButtonStyle_ : engine::GUI::skin().button; };
    const float x = MenuRect_.x, y = MenuRect_.y, dx = static_cast<float>(dx_), dy = static_cast<float>(dy_);
    if (enableMetrova && engine::GUI::Button({x, y + dy, dx, dy}, "Metrova", style(0))) {
        debugMenuState_ = DebugMenuState::Metrova;
        // PushSettings does not carry this switch, so it is written directly to the plugin's
        // statics.
        Metrova::EventManager::S().ccDebugMenu = true;
    }
    if (enableVQEvents && engine::GUI::Button({x + dx, y + dy, dx, dy}, "VQEvents", style(1))) {
        debugMenuState_ = DebugMenuState::VqEvents;
        Facade::S().ccDebugMenu = true;
    }
    if (!enableMetrova && !enableVQEvents) {
        engine::GUIStyle label = engine::GUI::skin().label;
        label.alignment = engine::TextAnchor::UpperCenter;
        label.fontSize = box.fontSize;
        engine::GUI::Label({x, 2 * dy, MenuRect_.width, 4 * dy}, "No compatible plugins enabled", label);
    }
}

void CustomResourcesManager::DrawExitButton() {
    const float dx = static_cast<float>(dx_), dy = static_cast<float>(dy_);
    const engine::GUIStyle style = btnIdx_ == 100 ? selectedButtonStyle_ : engine::GUI::skin().button;
    if (engine::GUI::Button({MenuRect_.x + MenuRect_.width - dx, MenuRect_.height - dy, dx, dy}, "Exit", style)) {
        // The plugins copy the host's switches every frame: the closed menu's switch goes off too.
        if (debugMenuState_ == DebugMenuState::VqEvents) {
            Facade::S().ccDebugMenu = false;
            if (auto* facade = Facade::S().Instance.Get()) facade->CloseDebugMenu();
        } else {
            // Only the Metrova page gets here, as the main page draws no exit button.
            Metrova::EventManager::S().ccDebugMenu = false;
            if (auto* analytics = Metrova::EventManager::S().Instance.Get()) analytics->CloseDebugMenu();
        }
        debugMenuState_ = DebugMenuState::Main;
    }
}

}  // namespace CustomCode
