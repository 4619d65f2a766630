/*
 * Runs the battle as a state machine whose state decides the clock and the widgets. Awake claims
 * the single instance and subscribes to the pause sources, Start enters Normal, and buttons, the
 * back key and outside events lead to SetState. SDK and ad events pass through RequestForcePause
 * and a short routine to ForcePause, while going to the background calls it directly. ForcePause
 * marks the pause as forced, and ForceResume acts only while that mark lasts; Update lets it run
 * out during play.
 */
#include "battle/NGameMenu.h"

#include <fmt/format.h>

#include "ads/Ad.h"
#include "ads/BannerController.h"
#include "ads/VQEvents.h"
#include "foundation/CDebug.h"
#include "foundation/CallPause.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "sdk/CustomResourcesManager.h"
#include "shell/CustomLevelLoader.h"
#include "shell/NMenu.h"

using engine::SceneManager;
using Facade = VQEvents::VQEvents;
using StartUp = CustomCode::CustomResourcesManager;

namespace {
constexpr float kForcePauseDelay = 0.1f;
constexpr const char* kMenuScene = "menu";

void SetShown(const engine::Ref<engine::GameObject>& widget, bool shown) {
    if (widget) widget->SetActive(shown);
}
}  // namespace

NGameMenu::Statics& NGameMenu::S() { return engine::PerRun<Statics>(); }

bool NGameMenu::IsStandalone() {
    const auto platform = engine::Application::platform();
    return platform == engine::RuntimePlatform::WindowsPlayer ||
           platform == engine::RuntimePlatform::OSXPlayer;
}

void NGameMenu::Awake() {
    if (S().Instance && S().Instance.Get() != this) {
        SetEnabled(false);  // the scene's first menu keeps the battle
        engine::Destroy(this);
        // Leaving before Subscribe keeps subscribed_ false, so this copy's OnDestroy has nothing
        // to undo.
        return;
    }
    S().Instance = this;
    // The editor follows its own switch, desktop players get no pause button, and other platforms
    // keep the default of true.
    if (engine::Application::isEditor())
        showPauseButton_ = ShowPauseButtonInEditor;
    else if (IsStandalone())
        showPauseButton_ = false;
    Subscribe();

    // Take over what the loading scene remembered: the SDK's pause still on marks a forced
    // pause; any other pause request pauses the battle shortly after it starts.
    auto& loader = CustomLevelLoader::S();
    force_pause_ = loader.AppPause;
    force_pause_timer_ = 0;
    if (loader.NeedPause) {
        // The request is used up here; left set, it would pause the next battle as well.
        loader.NeedPause = false;
        HandleBannerFromLoading();
    }
}

void NGameMenu::Start() {
    engine::Screen::SetNeverSleep(true);
    // With build index 3 active, the next level becomes 4. This replaces an index given to
    // SetNextLevel before Start.
    if (NMenu::S().AutoUnlock) nextLevel_ = SceneManager::GetActiveScene().buildIndex + 1;
    SetState(NGameMenuState::Normal);
}

void NGameMenu::Update() {
    CountForcePauseMark();
    if (UseKeyboardEvents && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnEscapeClick();
}

void NGameMenu::OnDestroy() { Unsubscribe(); }

void NGameMenu::OnApplicationPause(bool paused) {
    // Coming back to the app changes nothing here, so the pause stays until something else ends
    // it.
    if (!paused) return;
    const bool pauses = engine::Application::isEditor() ? EditorPause : VantorAppPause;
    // Called without the delay of RequestForcePause, so the pause does not depend on game time
    // still running in the background.
    if (pauses) ForcePause();
}

void NGameMenu::SetState(NGameMenuState value) {
    const NGameMenuState previous = state_;
    state_ = value;
    switch (value) {
        case NGameMenuState::Normal:
            // Start comes through here too, from Normal to Normal. The cancel below tests the
            // previous state so that this entry keeps a pause request Awake has just taken over.
            engine::Time::SetTimeScale(1);
            // The shop's own stop of the clock raised the facade's pause event: its request
            // would pause the battle as soon as the player left the shop.
            if (previous == NGameMenuState::Pause || previous == NGameMenuState::Shop)
                CancelDelayedForcePause();
            break;
        case NGameMenuState::Pause:
        case NGameMenuState::Loading:
        case NGameMenuState::Shop:
            // A stopped clock also holds up the game-time wait in DelayedForcePause. A request
            // still pending on entry would fire soon after the return to Normal, which is why that
            // return cancels it.
            engine::Time::SetTimeScale(0);
            break;
        case NGameMenuState::Win:
        case NGameMenuState::Loss:
            break;  // a loss has already slowed the game down
    }
    ShowWidgets();
}

// Visibility is worked out from state_ alone, so no transition has to know what the last one
// showed. Loading and Shop hide all six widgets.
void NGameMenu::ShowWidgets() {
    const bool paused = state_ == NGameMenuState::Pause;
    const bool won = state_ == NGameMenuState::Win;
    const bool lost = state_ == NGameMenuState::Loss;
    SetShown(pauseButton, state_ == NGameMenuState::Normal && showPauseButton_);
    SetShown(menuPause, paused);
    SetShown(playBackButton, paused);
    SetShown(menuButton, paused || won || lost);
    SetShown(winLabel, won);
    SetShown(lossLabel, lost);
}

void NGameMenu::OnPauseButton_Click() { OnPause(); }

void NGameMenu::OnPause() {
    // Win and Loss are left out, so a late pause request cannot replace a decided result.
    if (state_ == NGameMenuState::Normal || state_ == NGameMenuState::Loading ||
        state_ == NGameMenuState::Shop)
        SetState(NGameMenuState::Pause);
}

void NGameMenu::OnPlayBackButton_Click() {
    if (state_ != NGameMenuState::Normal) SetState(NGameMenuState::Normal);
}

void NGameMenu::OnEscapeClick() {
    switch (state_) {
        case NGameMenuState::Normal:
            SetState(NGameMenuState::Pause);
            break;
        case NGameMenuState::Pause:
            SetState(NGameMenuState::Normal);
            break;
        case NGameMenuState::Win:
        case NGameMenuState::Loss:
            OnMenuButton_Click();
            break;
        // The key does nothing while a scene loads or the shop is open; GameFromShop is the way
        // back from the shop.
        case NGameMenuState::Loading:
        case NGameMenuState::Shop:
            break;
    }
}

void NGameMenu::OnMenuButton_Click() { LoadNextLevel(kMenuScene); }

void NGameMenu::OnRestartButton_Click() {
    if (StartUp::S().Instance) StartUp::S().Instance->OnApplicationInactive();
    LoadNextLevel(SceneManager::GetActiveScene().name);
}

void NGameMenu::OnNextLevelButton_Click() {
    SetState(NGameMenuState::Loading);
    // A name wins over the index. Passing an empty name to SetNextLevelName brings the index back
    // into use.
    if (!nextLevelName_.empty())
        CustomLevelLoader::LoadLevel(nextLevelName_);
    else
        CustomLevelLoader::LoadLevel(nextLevel_);
}

void NGameMenu::OnShopEnter() { SetState(NGameMenuState::Shop); }
void NGameMenu::GameFromShop() { SetState(NGameMenuState::Normal); }

// A decided battle stays decided: a sinking after the win does not turn it into a loss.
void NGameMenu::OnWon() {
    if (state_ != NGameMenuState::Loss) SetState(NGameMenuState::Win);
}

void NGameMenu::OnLost() {
    if (state_ != NGameMenuState::Win) SetState(NGameMenuState::Loss);
}

void NGameMenu::LoadNextLevel(const std::string& name) {
    // This stops the clock; a battle menu in the loaded scene sets it running again in its Start.
    SetState(NGameMenuState::Loading);
    LoadScene(name);
}

void NGameMenu::LoadScene(const std::string& name) { SceneManager::LoadScene(name); }

void NGameMenu::SetNextLevel(int index) {
    if (SceneManager::NameOfBuildIndex(index).empty()) {
        CDebug::LogError(fmt::format("Level {} not found!", index));
        return;
    }
    nextLevel_ = index;
}

void NGameMenu::SetNextLevelName(const std::string& name) {
    if (!name.empty() && SceneManager::BuildIndexOf(name) < 0) {
        CDebug::LogError(fmt::format("Level {} not found!", name));
        return;
    }
    nextLevelName_ = name;
}

void NGameMenu::ForcePause() {
    Log("ForcePause try call");
    // The mark outlives the pause: if the player resumes and another event comes within 1.5 s of
    // play, that event is ignored.
    if (state_ != NGameMenuState::Normal || force_pause_) return;
    Log("ForcePause called");
    force_pause_ = true;
    force_pause_timer_ = 0;
    // The check for Normal above makes this key press a pause. In Pause it would resume, and in
    // Win or Loss it would leave for the menu.
    OnEscapeClick();
}

void NGameMenu::ForceResume() {
    Log("ForceResume try call");
    // A pause made by the player while no mark is set is not lifted by a resume event.
    if (state_ != NGameMenuState::Pause || !force_pause_) return;
    Log("ForceResume called");
    force_pause_ = false;
    force_pause_timer_ = 0;
    OnEscapeClick();
}

// Counts game time, so the mark outlasts the pause and ends 1.5 s of play after it.
void NGameMenu::CountForcePauseMark() {
    if (!force_pause_) return;
    // With frames of 0.5 s, three frames bring the timer to 1.5 and the fourth clears the mark.
    if (force_pause_timer_ < force_pause_time)
        force_pause_timer_ += engine::Time::deltaTime();
    else
        force_pause_ = false;
}

void NGameMenu::RequestForcePause() {
    // An id of 0 means that no routine is pending, so a burst of events starts just one.
    if (force_pause_ || delayedPause_ != 0) return;
    delayedPause_ = StartCoroutine(DelayedForcePause());
}

engine::Routine NGameMenu::DelayedForcePause() {
    co_await engine::Seconds(kForcePauseDelay);
    // The id is cleared because this routine is ending; a stale one would make RequestForcePause
    // turn later events away.
    delayedPause_ = 0;
    // The state is checked again after the wait, so a battle that was decided or paused in the
    // meantime stays as it is.
    ForcePause();
}

void NGameMenu::CancelDelayedForcePause() {
    if (delayedPause_ == 0) return;
    StopCoroutine(delayedPause_);
    delayedPause_ = 0;
}

void NGameMenu::HandlePauseEvent() {
    Log("Handle Pause Event");
    RequestForcePause();
}

void NGameMenu::HandleResumeEvent() {
    Log("Handle Resume Event");
    if (force_pause_) ForceResume();
}

void NGameMenu::HandleBannerClick() {
    Log("HandleBannerClick");
    RequestForcePause();
}

void NGameMenu::HandleInterstitialImpression() {
    Log("HandleInterstitialImpression");
    RequestForcePause();
}

void NGameMenu::HandleBannerFromLoading() {
    Log("HandleBannerFromLoading");
    RequestForcePause();
}

// The switches are read once, here; changing one later neither adds nor removes a handler.
void NGameMenu::Subscribe() {
    Log("Set Handlers");
    subscribed_ = true;
    // These two sources pause at once and set no mark, unlike the handlers below.
    BannerController::S().OnPause.Subscribe(this, &NGameMenu::OnPause);
    CallPause::S().OnPause.Subscribe(this, &NGameMenu::OnPause);
    if (EventAppPause) {
        Log("Set Pause Event Handler");
        Facade::S().PauseEvent.Subscribe(this, &NGameMenu::HandlePauseEvent);
    }
    if (AutoResume) {
        Log("Set Resume Event Handler");
        Facade::S().ResumeEvent.Subscribe(this, &NGameMenu::HandleResumeEvent);
    }
    if (BannerClickPause) {
        Log("Set Banner Click Handler");
        Ad::CrossClicked().Subscribe(this, &NGameMenu::HandleBannerClick);
    }
    if (FullscreenShowPause) {
        Log("Set Fullscreen Handler");
        Ad::Interstitial::Impression().Subscribe(this, &NGameMenu::HandleInterstitialImpression);
    }
}

void NGameMenu::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    BannerController::S().OnPause.UnsubscribeOwner(this);
    CallPause::S().OnPause.UnsubscribeOwner(this);
    if (EventAppPause) Log("Disable Pause Event Handler");
    // The handlers are removed whatever the switches say now, so one turned off since Subscribe
    // leaves nothing behind. The switches govern only the log lines.
    Facade::S().PauseEvent.UnsubscribeOwner(this);
    if (AutoResume) Log("Disable Resume Event Handler");
    Facade::S().ResumeEvent.UnsubscribeOwner(this);
    if (BannerClickPause) Log("Disable Banner Click Handler");
    Ad::CrossClicked().UnsubscribeOwner(this);
    if (FullscreenShowPause) Log("Disable Fullscreen Handler");
    Ad::Interstitial::Impression().UnsubscribeOwner(this);
}

void NGameMenu::Log(const char* line) const {
    if (DebugMode) CDebug::Log(line);
}
