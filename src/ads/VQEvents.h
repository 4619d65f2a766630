#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/Menu.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/java/MessageReceiver.h"
#include "platform/system/Application.h"
#include "sdk/VQLogger.h"

namespace VQEvents {

// The game-side half of the native advertising SDK, on the object "VQEvents" kept across
// scenes. Once the configuration files are parsed it registers itself as the receiver of the
// SDK's answers, and from then on turns what it sees every frame (scene changes, the time
// scale, the screen orientation) into static events that the SDK and the game subscribe to.
// The start-up host writes its settings into the copies below; the facade takes them while
// `customCodeEnable` is on. The SDK's answers arrive as messages to the entry points below.
class VQEvents : public engine::Component, public engine::MessageReceiver {
public:
    // A scene whose entry may raise NewSceneEvent; compared by identity.
    struct AutoInterstitialScene {
        std::string name;
        bool skip = false;

        using List = std::shared_ptr<std::vector<std::shared_ptr<AutoInterstitialScene>>>;
        // fromInspector false: a list is returned unchanged; no list becomes one entry per scene
        // name of the project file (empty when the project has none).
        static List UpdateList(List list, bool fromInspector);
    };

    // Settings.
    AutoInterstitialScene::List autoInterstitialScenes;  // null: every scene qualifies
    bool DebugMode = false;
    bool DebugMenu = false;
    bool HandleController = false;
    bool AutoInterstitial = true;
    bool CrossAd = false;
    bool AdAtStart = true;
    float StartScreenOpacity = 0.95f;
    int InterstitialDelay = 60;
    bool AutoPause = false;  // freeze time and audio while an interstitial is open
    std::string btnIdxOut;
    // Watchers' state.
    std::string currentLevel;
    float time = 0;  // scene clock of the scene watcher, scaled seconds
    float currentTimescale = 1;
    engine::ScreenOrientation CurrentOrientation = engine::ScreenOrientation::Unknown;

    static constexpr const char* CUSTOM_CODE_SCENE_NAME = "SceneCustomCode";
    static constexpr const char* NAME_LAST_STARTUP_DAY = "LastStartupDay";
    static constexpr const char* NO_NEW_SCENE_EVENT = "NoNewSceneInterstitial";
    static constexpr float ALL_TIME = 30;

    struct Statics {
        bool customCodeEnable = false;
        AutoInterstitialScene::List ccAutoInterstitialScenes;
        bool ccDebugMode = false;
        bool ccDebugMenu = false;
        bool ccHandleController = false;
        bool ccAutoInterstitial = false;
        bool ccCrossAd = false;
        bool ccAdAtStart = false;
        float ccStartScreenOpacity = 0.95f;
        bool ccAutoPause = false;
        int ccInterstitialDelay = 60;

        VQLogger vqLogger = VQLogger::GetInstance("VQEvents: ");
        engine::Ref<VQEvents> Instance;  // the started facade
        bool isInit = false;
        std::string currentHolonName;  // the receiver's object name, passed to the native SDK

        // The start popup.
        std::optional<std::vector<std::string>> statuses;
        int indexStatus = 0;
        bool isProcessStatus = false;
        bool fastChange = false;
        bool shown = false;
        bool ListenerReady = false;
        bool adsLoaded = false;
        bool firstShow = false;
        float acum = 0;
        float deltaInterval = 0.5f;
        bool TokenCancel = false;

        engine::Event<> NewSceneEvent;
        engine::Event<> PauseEvent;
        engine::Event<> ResumeEvent;
        engine::Event<> ApplicationInactiveEvent;
        engine::Event<> OrientationChangeEvent;
        engine::Event<> InterstitialLoadedEvent;
        engine::Event<> InterstitialFailedEvent;
        engine::Event<> EndShowStatus;
        engine::Event<const std::string&, float> ChangeStatus;  // status text, rate
        engine::Event<> EndInit;

        // The debug menu, made at its first drawing for the screen as it is then.
        std::unique_ptr<UI::Menu> newMenu;
    };
    static Statics& S();

    // Runs the callback at once when the facade has started, otherwise when it does.
    static void isInitPlugin(std::function<void()> callback);
    static void OnApplicationInactive();
    static bool isShowStartPopup();
    static bool isShowExitPopup();

    void LoadPlugin();
    void ChangeAutoInterstitial();
    void SetNewLevel();
    void ProcessTimescale();
    void CheckOrientation();
    void OnNewScene();
    void OnPauseEvent();
    void OnResumeEvent();

    // The once-a-day start popup: steps through the statuses over about ALL_TIME seconds.
    void SetStatusInside(std::vector<std::string> statuses, bool isProcess);
    void NextStatus();
    engine::Routine StatusTimer(float interval, std::function<void()> callback);

    // The debug menu: its current page; closing turns the switch off and shows the main page next.
    void DrawDebugMenu();
    void CloseDebugMenu();

    // A message from the native SDK: dispatches the method to its entry point; false for a
    // method it has none for. Nothing a handler does escapes as an exception.
    bool ReceiveMessage(std::string_view method, const std::string& text) override;

    // Entry points of the native SDK's answers.
    void onAdEvent(const std::string& text);
    void continueOnAdEvents(const std::string& text);
    void onPolicyHandler(const std::string& text);
    void onShareHandler(const std::string& text);
    void onInternetConnection(const std::string& text);
    void AdDisabledMessageHandler(const std::optional<std::string>& text);
    void AdEnabledMessageHandler(const std::optional<std::string>& text);
    void CheckStatusPolicy(const std::string& text);
    void onCrossClicked();
    void continueOnCrossClicked();
    void onInterstitialLoaded();
    void onInterstitialFailed();
    static void onInterstitialFailedStatic();

    void Awake() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    void CopySettings(bool everyFrame);
    void SubscribeForwarders();
    void UnsubscribeForwarders();
    bool StartPopupQuery();
    void OnInterstitialLoadedForPopup();
    void EndStartPopup();
    void OnSceneLoaded();

    bool pauseControllerWired_ = false;
};

}  // namespace VQEvents
