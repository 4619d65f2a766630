/*
 * Drives the menu as a small state machine on top of a one-time start-up. Start shows the loading
 * state, then either continues at once, when the start-up is already complete, or waits for the
 * SDK, whose callback initialises the localizer, opens the menu and marks the start-up complete.
 * Screen changes go through SetState, which shows or hides the two buttons. The play button's
 * target is kept in the statics and handed to CustomLevelLoader.
 */
#include "shell/NMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "foundation/CDebug.h"
#include "foundation/Localizator.h"
#include "foundation/UserSettings.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/VQBuildParamsInside.h"
#include "shell/CustomLevelLoader.h"

namespace {

const std::string kUnlockedKey = "Level_unlocked_";

// Blanks inside the text stay, and a text of blanks alone gives an empty string. For example, "
// Com.Game\n" becomes "com.game".
std::string TrimmedLower(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return "";
    std::string out = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // tolower is undefined for negative values other than EOF, so each char passes through
    // unsigned char first.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

void LogLevelNotFound(const std::string& level) {
    CDebug::LogError(fmt::format("Level {0} not found!", level));
}

}  // namespace

NMenu::Statics& NMenu::S() { return engine::PerRun<Statics>(); }

void NMenu::SetNextLevel(int value) {
    if (engine::SceneManager::NameOfBuildIndex(value).empty()) {
        LogLevelNotFound(std::to_string(value));
        return;
    }
    S().NextLevel = value;
}

void NMenu::SetNextLevelName(const std::string& value) {
    // An empty name is accepted without a lookup: it clears the stored name, and LoadNewLevel then
    // goes by NextLevel.
    if (!value.empty() && engine::SceneManager::BuildIndexOf(value) < 0) {
        LogLevelNotFound(value);
        return;
    }
    S().NextLevelName = value;
}

// Numbers and names share one set of keys: UnlockLevel(3) and UnlockLevel("3") both write
// Level_unlocked_3.
void NMenu::UnlockLevel(int number) { UnlockLevel(std::to_string(number)); }

void NMenu::UnlockLevel(const std::string& name) {
    engine::PlayerPrefs::SetInt(kUnlockedKey + name, 1);
    engine::PlayerPrefs::Save();
}

bool NMenu::isLevelLocked(int number) { return isLevelLocked(std::to_string(number)); }

bool NMenu::isLevelLocked(const std::string& name) {
    return engine::PlayerPrefs::GetInt(kUnlockedKey + name, 0) > 0;
}

void NMenu::Awake() {
    // The menu already alive keeps the instance; a later copy gives way before it touches the
    // settings.
    if (S().Instance && S().Instance.Get() != this) {
        SetEnabled(false);  // no first frame for the copy before it goes
        engine::Destroy(this);
        return;
    }
    S().Instance = this;
    UserSettings::ReadPrefs();
}

void NMenu::Start() {
    SetState(NMenuState::Loading);
    engine::Screen::SetNeverSleep(true);
    if (S().InitComplete) {
        Continue(false);
        return;
    }
    // Two waits run side by side: this one opens the menu as soon as the localizer is ready, even
    // if the SDK start-up is still going on.
    StartCoroutine(ShowWhenLocalized());
    WaitForStartUp();
}

engine::Routine NMenu::ShowWhenLocalized() {
    co_await engine::Until([] { return Localizator::isInited(); });
    SetState(NMenuState::Normal);
}

void NMenu::WaitForStartUp() {
    Progress("NMenu: Wait for CustomCode");
    engine::Ref<NMenu> self(this);
    // The callback may come after this menu is gone, so it holds a Ref and tests it instead of
    // capturing this.
    CustomCode::CustomResourcesManager::isInitPlugin([self] {
        if (self) self->StartUpFinished();
    });
}

void NMenu::StartUpFinished() {
    Progress("NMenu: CustomCode loaded");
    if (NeedToCheckBuildParams) CheckBuildParams();
    // Must come before Continue, which leaves the loading state only if the localizer is ready.
    Localizator::Init();
    Continue(true);
    OnInitComplete.Raise();
    // Set after the event, so a subscriber cannot count on the flag being set yet.
    S().InitComplete = true;
}

void NMenu::CheckBuildParams() const {
    const std::string bundle = TrimmedLower(VQConfigsParser::VQBuildParamsInside::Get().bundle);
    // Only the build's bundle is normalised, so the entries of placeholderBundles must be trimmed
    // and lower case to match. A match is logged and the start-up goes on.
    if (std::find(placeholderBundles.begin(), placeholderBundles.end(), bundle) != placeholderBundles.end())
        CDebug::LogError("FATAL ERROR: You need to provide valid vq_builds.txt!");
}

void NMenu::Continue(bool first) {
    Progress(first ? "NMenu: Continue First Load" : "NMenu: Continue Next Load");
    Progress(std::string("NMenu: Set banner to ") +
             (VQConfigsParser::VQBuildParamsInside::Get().hasBanner ? "True" : "False"));
    // If the localizer is not ready, the menu stays in its current state with the buttons hidden.
    if (Localizator::isInited()) SetState(NMenuState::Normal);
}

void NMenu::Update() {
    if (!hidden && UseKeyboardEvents && engine::Input::GetKeyDown(engine::KeyCode::Escape)) HandleBackKey();
}

void NMenu::HandleBackKey() {
    // Back quits from the main screen and returns there from a sub-screen. While loading it does
    // nothing, so a load under way is not disturbed.
    switch (st_) {
        case NMenuState::Normal:
            // On iOS the key is ignored here, as apps there are not expected to close themselves.
            if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer)
                engine::Application::Quit();
            break;
        case NMenuState::Settings:
        case NMenuState::Select:
        case NMenuState::Statistic:
            SetState(NMenuState::Normal);
            break;
        case NMenuState::Loading:
        case NMenuState::Exit:
            break;
    }
}

void NMenu::SetState(NMenuState value) {
    // Game time runs in every menu state, even if the scene before left it stopped.
    engine::Time::SetTimeScale(1);
    st_ = value;
    switch (value) {
        case NMenuState::Normal:
            ShowNormal();
            break;
        case NMenuState::Settings:
            ShowSettings();
            break;
        case NMenuState::Select:
            ShowSelect();
            break;
        case NMenuState::Statistic:
            ShowStatistic();
            break;
        case NMenuState::Loading:
            ShowLoading();
            break;
        case NMenuState::Exit:
            break;
    }
}

void NMenu::OnPlayButton_Click() {
    // Hides the buttons before the load is requested, so that a second press cannot request
    // another.
    SetState(NMenuState::Loading);
    LoadNewLevel();
}

void NMenu::LoadNewLevel() {
    // A stored level name wins over the number.
    if (!S().NextLevelName.empty())
        CustomLevelLoader::LoadLevel(S().NextLevelName);
    else
        CustomLevelLoader::LoadLevel(engine::SceneManager::GetActiveScene().buildIndex + S().NextLevel);
}

void NMenu::OnSettingsButton_Click() { SetState(NMenuState::Settings); }

void NMenu::OnStatisticButton_Click() { SetState(NMenuState::Statistic); }

void NMenu::OnBackButton_Click() { SetState(NMenuState::Normal); }

void NMenu::OnExitButton_Click() { engine::Application::Quit(); }

// The Enabled button is the one shown while the setting is on: pressing it switches it off.
void NMenu::OnSoundEnabledButton_Click() { UserSettings::SetSoundEnabled(false); }

void NMenu::OnSoundDisabledButton_Click() { UserSettings::SetSoundEnabled(true); }

void NMenu::OnMusicEnabledButton_Click() { UserSettings::SetMusicEnabled(false); }

void NMenu::OnMusicDisabledButton_Click() { UserSettings::SetMusicEnabled(true); }

// Off and on again: the controls' components see a fresh OnEnable.
void NMenu::ShowNormal() {
    DisableAllControls(true);
    DisableAllControls(false);
}

void NMenu::ShowSettings() { DisableAllControls(true); }

void NMenu::ShowSelect() { DisableAllControls(true); }

void NMenu::ShowStatistic() { DisableAllControls(true); }

void NMenu::ShowLoading() { DisableAllControls(true); }

// The argument is the reverse of SetActive's: false shows the buttons. A button that is not set is
// skipped, so a scene may leave either out.
void NMenu::DisableAllControls(bool disable) {
    if (playButton) playButton->SetActive(!disable);
    if (settingsButton) settingsButton->SetActive(!disable);
}

// DebugMode gates these progress lines only; the errors above go to CDebug without it.
void NMenu::Progress(const std::string& line) const {
    if (DebugMode) CDebug::Log(line);
}
