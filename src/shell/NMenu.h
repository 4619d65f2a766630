#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/NMenuState.h"

// The main menu: reads the saved settings, keeps Play and Settings hidden until the SDK
// start-up and the localizer are ready, switches between its screens, handles the back key and
// starts a battle through the loading scene.
class NMenu : public engine::Component {
public:
    // Settings, as the scene sets them.
    bool DebugMode = false;  // progress lines through CDebug
    bool UseKeyboardEvents = true;
    bool NeedToCheckBuildParams = false;
    bool hidden = false;  // while true, the back key is ignored
    bool HasStatisticMenu = false;
    std::string loadingText;
    // Bundle identifiers of the project template: a build still carrying one is misconfigured.
    std::vector<std::string> placeholderBundles{"com.company.template", "com.default.bundle"};
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> settingsButton;

    engine::Event<> OnInitComplete;  // once, when the start-up wait ends

    struct Statics {
        engine::Ref<NMenu> Instance;
        bool InitComplete = false;  // start-up and localizer done once in this run
        int NextLevel = 1;          // build-index offset of the scene Play loads
        std::string NextLevelName;  // when set, Play loads this scene instead
        bool LockedLevels = false;
        bool AutoUnlock = false;
    };
    static Statics& S();

    static int NextLevel() { return S().NextLevel; }
    // Keeps a value only when the build has a scene there; otherwise logs and keeps the old one.
    static void SetNextLevel(int value);
    static const std::string& NextLevelName() { return S().NextLevelName; }
    static void SetNextLevelName(const std::string& value);

    static void UnlockLevel(int number);
    static void UnlockLevel(const std::string& name);
    // True once the level was unlocked.
    static bool isLevelLocked(int number);
    static bool isLevelLocked(const std::string& name);

    NMenuState State() const { return st_; }
    // Sets the time scale to 1 and shows the controls of the new state.
    void SetState(NMenuState value);

    // Click operations, bound to buttons of the menu scene.
    void OnPlayButton_Click();
    void LoadNewLevel();
    void OnSettingsButton_Click();
    void OnStatisticButton_Click();
    void OnBackButton_Click();
    void OnExitButton_Click();
    void OnSoundEnabledButton_Click();
    void OnSoundDisabledButton_Click();
    void OnMusicEnabledButton_Click();
    void OnMusicDisabledButton_Click();
    // Bound in older layouts; they do nothing.
    void SwitchSoundButton() {}
    void SwitchMusicButton() {}
    void CheckMusic() {}
    void SetWidgets() {}

    void ShowNormal();
    void ShowSettings();
    void ShowSelect();
    void ShowStatistic();
    void ShowLoading();
    // Hides Play and Settings when true, shows them when false.
    void DisableAllControls(bool disable);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine ShowWhenLocalized();
    void WaitForStartUp();
    void StartUpFinished();
    void CheckBuildParams() const;
    void Continue(bool first);
    void HandleBackKey();
    void Progress(const std::string& line) const;

    NMenuState st_ = NMenuState::Normal;
};
