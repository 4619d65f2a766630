#pragma once
#include <string>

#include "battle/NGameMenuState.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The battle scene's menu and the battle's state machine. Entering a state sets the time scale
// and shows the matching widgets. It pauses on the player's request (pause button, back key)
// and on the app's surroundings (background, ads, the banner cross, a pause requested while the
// loading scene showed), resumes, and leaves for the menu, restarts or goes to the next level.
class NGameMenu : public engine::Component {
public:
    struct Statics {
        engine::Ref<NGameMenu> Instance;  // the scene's menu
    };
    static Statics& S();

    // Switches, as the scene sets them.
    bool DebugMode = false;  // log each handler step through CDebug
    bool ShowPauseButtonInEditor = true;
    bool UseKeyboardEvents = true;    // the back key works as the menu key
    bool EventAppPause = true;        // pause on the SDK facade's pause event
    bool VantorAppPause = true;       // pause when the app goes to the background
    bool EditorPause = true;          // the same, in the editor
    bool BannerClickPause = true;     // pause when the banner's close cross is tapped
    bool FullscreenShowPause = true;  // pause when an interstitial is shown
    bool AutoResume = false;          // resume on the facade's resume event after a forced pause

    // Widgets from the scene.
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> menuButton;
    engine::Ref<engine::GameObject> menuPause;
    engine::Ref<engine::GameObject> playBackButton;
    engine::Ref<engine::GameObject> winLabel;
    engine::Ref<engine::GameObject> lossLabel;

    // How long a forced pause stays marked, in game seconds.
    float force_pause_time = 1.5f;

    NGameMenuState State() const { return state_; }
    bool IsForcePaused() const { return force_pause_; }

    // Scene buttons and callers.
    void OnPauseButton_Click();
    void OnPlayBackButton_Click();
    void OnMenuButton_Click();
    void OnRestartButton_Click();
    void OnNextLevelButton_Click();
    void OnShopEnter();
    void GameFromShop();
    void OnWon();
    void OnLost();
    // The pause request of the pause buttons and the banner: Normal, Loading or Shop -> Pause.
    void OnPause();
    // The menu key: Normal <-> Pause; from Win or Loss to the menu.
    void OnEscapeClick();
    void ForcePause();
    void ForceResume();
    // State Loading, then the scene of that name is loaded.
    void LoadNextLevel(const std::string& name);
    // Loads the scene of that name; the state is unchanged.
    void LoadScene(const std::string& name);

    int NextLevel() const { return nextLevel_; }
    // Kept only when the build has that scene; otherwise "Level {0} not found!" is logged.
    void SetNextLevel(int index);
    const std::string& NextLevelName() const { return nextLevelName_; }
    void SetNextLevelName(const std::string& name);

    // True on the desktop platforms.
    static bool IsStandalone();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetState(NGameMenuState value);
    void ShowWidgets();
    void Subscribe();
    void Unsubscribe();
    void HandlePauseEvent();
    void HandleResumeEvent();
    void HandleBannerClick();
    void HandleInterstitialImpression();
    void HandleBannerFromLoading();
    // ForcePause after 0.1 s of game time, unless a forced pause is marked or one is pending.
    void RequestForcePause();
    engine::Routine DelayedForcePause();
    void CancelDelayedForcePause();
    void CountForcePauseMark();
    void Log(const char* line) const;

    NGameMenuState state_ = NGameMenuState::Normal;
    bool showPauseButton_ = true;
    bool subscribed_ = false;
    bool force_pause_ = false;
    float force_pause_timer_ = 0;
    engine::RoutineId delayedPause_ = 0;
    int nextLevel_ = 0;
    std::string nextLevelName_;
};
