#include "ads/VQEvents.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <ctime>

#include "ads/Ad.h"
#include "ads/NativeAnswers.h"
#include "ads/NativeBridge.h"
#include "ads/PauseController.h"
#include "foundation/InternetChecker.h"
#include "foundation/KeystashHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/KeepFirstInstance.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "sdk/VQParseJsonConfig.h"
#include "sdk/VQProjectInfoInside.h"

namespace VQEvents {

namespace {

// Subscription owners, so that each group can be taken off its events as a whole.
constexpr char kForwarders = 0;
constexpr char kStartPopup = 0;

// The listener types the receiver registers for, in this order.
constexpr std::array<const char*, 7> kListenerTypes{"banner",  "interstitial", "video", "rewardedVideo",
                                                    "sharing", "internet",     "policy"};

int TodayDayOfYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_yday + 1;
}

bool IsSuccess(const std::optional<std::string>& text) {
    if (!text) return false;
    std::string lower = *text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "success";
}

}  // namespace

VQEvents::Statics& VQEvents::S() { return engine::PerRun<Statics>(); }

void VQEvents::isInitPlugin(std::function<void()> callback) {
    if (!callback) return;
    if (S().isInit)
        callback();
    else
        S().EndInit.Subscribe(std::move(callback));
}

void VQEvents::OnApplicationInactive() { S().ApplicationInactiveEvent.Raise(); }

VQEvents::AutoInterstitialScene::List VQEvents::AutoInterstitialScene::UpdateList(List list,
                                                                                  bool fromInspector) {
    const auto& projectScenes = VQConfigsParser::VQProjectInfoInside::Get().autoInterstitialScenes;
    if (!fromInspector) {
        if (list) return list;
        list = std::make_shared<std::vector<std::shared_ptr<AutoInterstitialScene>>>();
        if (projectScenes)
            for (const auto& name : *projectScenes)
                list->push_back(std::make_shared<AutoInterstitialScene>(AutoInterstitialScene{name, false}));
        return list;
    }
    if (!list) list = std::make_shared<std::vector<std::shared_ptr<AutoInterstitialScene>>>();
    if (projectScenes)
        for (auto& entry : *list)
            entry->skip =
                std::find(projectScenes->begin(), projectScenes->end(), entry->name) == projectScenes->end();
    return list;
}

// --- start-up ---

void VQEvents::Awake() {
    using VQConfigsParser::VQParseJsonConfig;
    if (!VQParseJsonConfig::S().instance)
        engine::GameObject::Create("VQConfigsParser")->AddComponent<VQParseJsonConfig>();
    engine::Ref<VQEvents> self(this);
    VQParseJsonConfig::isParseEnd([self] {
        if (self) self->LoadPlugin();
    });
}

void VQEvents::LoadPlugin() {
    auto& s = S();
    if (!engine::KeepFirstInstance(s.Instance, *this)) return;
    gameObject().SetName("VQEvents");
    s.currentHolonName = gameObject().name();

    if (s.customCodeEnable) CopySettings(false);
    if (AutoInterstitial) {
        SubscribeForwarders();
        autoInterstitialScenes = AutoInterstitialScene::UpdateList(autoInterstitialScenes, false);
    }
    if (AutoPause) {
        pauseControllerWired_ = true;
        PauseController::Init();
    }
    engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); }, this);
    s.InterstitialLoadedEvent.Subscribe([this] { OnInterstitialLoadedForPopup(); }, &kStartPopup);
    s.InterstitialFailedEvent.Subscribe([] {}, &kStartPopup);
    NativeBridge::SetDebugMode(DebugMode);
    if (Ad::S().enableCrossRequired) NativeBridge::EnableCross(s.currentHolonName);
    for (const char* type : kListenerTypes) NativeBridge::AddAdListener(s.currentHolonName, type);

    s.isInit = true;
    s.EndInit.Raise();
}

void VQEvents::OnDestroy() {
    engine::SceneManager::sceneLoaded().UnsubscribeOwner(this);
    if (S().Instance.Get() != this) return;
    S().InterstitialLoadedEvent.UnsubscribeOwner(&kStartPopup);
    S().InterstitialFailedEvent.UnsubscribeOwner(&kStartPopup);
}

// The start-up copy takes the pause switch too: the host pushes it before the facade starts, and
// the pause controller is wired only here.
void VQEvents::CopySettings(bool everyFrame) {
    auto& s = S();
    DebugMode = s.ccDebugMode;
    DebugMenu = s.ccDebugMenu;
    HandleController = s.ccHandleController;
    CrossAd = s.ccCrossAd;
    AdAtStart = s.ccAdAtStart;
    StartScreenOpacity = s.ccStartScreenOpacity;
    InterstitialDelay = s.ccInterstitialDelay;
    if (everyFrame) {
        if (DebugMode && !NativeBridge::GetDebugMode()) NativeBridge::SetDebugMode(true);
        if (AutoInterstitial != s.ccAutoInterstitial) {
            AutoInterstitial = s.ccAutoInterstitial;
            ChangeAutoInterstitial();
        }
        if (autoInterstitialScenes != s.ccAutoInterstitialScenes)
            autoInterstitialScenes = s.ccAutoInterstitialScenes;
    }
    AutoPause = s.ccAutoPause;
}

void VQEvents::SubscribeForwarders() {
    auto& s = S();
    s.NewSceneEvent.Subscribe([] { NativeBridge::NewSceneEvent(); }, &kForwarders);
    s.PauseEvent.Subscribe([] { NativeBridge::PauseSceneEvent(); }, &kForwarders);
    s.ResumeEvent.Subscribe([] { NativeBridge::ResumeSceneEvent(); }, &kForwarders);
    s.ApplicationInactiveEvent.Subscribe([] { NativeBridge::ApplicationInactiveEvent(); }, &kForwarders);
    s.OrientationChangeEvent.Subscribe([] { NativeBridge::OrientationChangeEvent(); }, &kForwarders);
}

void VQEvents::UnsubscribeForwarders() {
    auto& s = S();
    for (auto* event : {&s.NewSceneEvent, &s.PauseEvent, &s.ResumeEvent, &s.ApplicationInactiveEvent,
                        &s.OrientationChangeEvent})
        event->UnsubscribeOwner(&kForwarders);
}

void VQEvents::ChangeAutoInterstitial() {
    UnsubscribeForwarders();
    if (AutoInterstitial) SubscribeForwarders();
}

// --- watchers ---

void VQEvents::Update() {
    if (S().customCodeEnable) CopySettings(true);
    if (time >= engine::Time::timeSinceLevelLoad())
        SetNewLevel();
    else
        time += engine::Time::deltaTime();
    if (engine::Time::timeScale() != currentTimescale) ProcessTimescale();
    CheckOrientation();
}

void VQEvents::SetNewLevel() {
    const engine::Scene scene = engine::SceneManager::GetActiveScene();
    const std::string& newLevel = scene.name;
    if (newLevel == currentLevel) return;

    const auto roots = scene.GetRootGameObjects();
    bool blocked = std::any_of(roots.begin(), roots.end(), [](const engine::GameObject* root) {
        return root->name() == NO_NEW_SCENE_EVENT;
    });
    if (!blocked && (currentLevel == CUSTOM_CODE_SCENE_NAME || currentLevel.empty()))
        blocked = true;
    else if (!blocked && autoInterstitialScenes)
        blocked = std::none_of(autoInterstitialScenes->begin(), autoInterstitialScenes->end(),
                               [&](const auto& entry) { return entry->name == newLevel && !entry->skip; });

    time = 0;
    currentLevel = newLevel;
    if (!blocked) OnNewScene();
}

void VQEvents::ProcessTimescale() {
    const float scale = engine::Time::timeScale();
    if (scale != 0) {
        const float old = currentTimescale;
        currentTimescale = scale;
        if (old == 0) OnResumeEvent();
    } else {
        OnPauseEvent();
        currentTimescale = 0;
    }
}

void VQEvents::CheckOrientation() {
    const auto orientation = engine::Screen::orientation();
    if (orientation == CurrentOrientation) return;
    CurrentOrientation = orientation;
    S().OrientationChangeEvent.Raise();
}

void VQEvents::OnNewScene() {
    if (AutoInterstitial && !Ad::S().disablingAdsIsInProgress) S().NewSceneEvent.Raise();
}

void VQEvents::OnPauseEvent() { S().PauseEvent.Raise(); }

void VQEvents::OnResumeEvent() { S().ResumeEvent.Raise(); }

void VQEvents::OnSceneLoaded() {
    if (PauseController::S().needToPause && (pauseControllerWired_ || AutoPause))
        StartCoroutine(PauseController::SetPauseIfNecessery());
}

// --- start popup ---

bool VQEvents::isShowStartPopup() {
    auto facade = S().Instance;
    if (!facade) return false;
    try {
        return facade->StartPopupQuery();
    } catch (const std::exception& e) {
        S().vqLogger.LogError(std::string("isShowStartPopup Error. Message: ") + e.what());
        return false;
    }
}

bool VQEvents::isShowExitPopup() { return S().ListenerReady; }

bool VQEvents::StartPopupQuery() {
    auto& s = S();
    if (s.firstShow) return false;
    s.ListenerReady = NativeBridge::SetInterstitialListener(s.currentHolonName);
    if (s.shown || !InternetChecker::IsInternetEnabled() || !s.ListenerReady) return false;
    if (KeystashHelper::GetInt(NAME_LAST_STARTUP_DAY, -1) != TodayDayOfYear()) return true;
    s.shown = true;
    return false;
}

void VQEvents::SetStatusInside(std::vector<std::string> statuses, bool isProcess) {
    auto& s = S();
    s.statuses = std::move(statuses);
    s.isProcessStatus = isProcess;
    s.indexStatus = -1;
    s.adsLoaded = false;
    NextStatus();
}

void VQEvents::NextStatus() {
    auto& s = S();
    const int count = s.statuses ? static_cast<int>(s.statuses->size()) : 0;
    if (s.adsLoaded) {
        if (s.isProcessStatus)
            s.fastChange = true;
        else
            s.indexStatus = count;
    }
    ++s.indexStatus;
    if (s.indexStatus >= count) {
        EndStartPopup();
        return;
    }
    const float step = ALL_TIME / static_cast<float>(count);
    const float length = s.fastChange ? static_cast<float>(engine::Random::Range(2, 4))
                                      : engine::Random::Range(step / 2, step);
    if (s.indexStatus != 0 && s.ChangeStatus.HasHandlers())
        s.ChangeStatus.Raise((*s.statuses)[static_cast<std::size_t>(s.indexStatus)], 0.75f * step / length);
    StartCoroutine(StatusTimer(length, [this] { NextStatus(); }));
}

void VQEvents::EndStartPopup() {
    auto& s = S();
    s.InterstitialLoadedEvent.UnsubscribeOwner(&kStartPopup);
    s.InterstitialFailedEvent.UnsubscribeOwner(&kStartPopup);
    NativeBridge::RemoveInterstitialListener();
    s.EndShowStatus.Raise();
    if (s.adsLoaded) {
        KeystashHelper::SetInt(NAME_LAST_STARTUP_DAY, TodayDayOfYear());
        s.shown = true;
    }
    s.firstShow = true;
}

engine::Routine VQEvents::StatusTimer(float interval, std::function<void()> callback) {
    auto& s = S();
    while (s.acum < interval && !s.TokenCancel) {
        s.acum += s.deltaInterval;
        co_await engine::Seconds(0.5);
    }
    s.acum = 0;
    s.TokenCancel = false;
    callback();
}

// --- debug menu ---

// Without the start-up host the facade draws its own menu; with it, the host does.
void VQEvents::OnGUI() {
    if (DebugMenu && !S().customCodeEnable) DrawDebugMenu();
}

void VQEvents::DrawDebugMenu() {
    auto& menu = S().newMenu;
    if (!menu) menu = std::make_unique<UI::Menu>();
    menu->Show();
}

void VQEvents::CloseDebugMenu() {
    DebugMenu = false;
    if (auto& menu = S().newMenu) menu->Reset();
}

void VQEvents::OnInterstitialLoadedForPopup() {
    auto& s = S();
    s.vqLogger.Log("interstitialLoadedEvent");
    s.adsLoaded = true;
    s.TokenCancel = true;
}

// --- native messages ---

bool VQEvents::ReceiveMessage(std::string_view method, const std::string& text) {
    using Entry = void (*)(VQEvents&, const std::string&);
    static constexpr std::pair<std::string_view, Entry> kEntries[] = {
        {"onAdEvent", [](VQEvents& f, const std::string& t) { f.onAdEvent(t); }},
        {"onPolicyHandler", [](VQEvents& f, const std::string& t) { f.onPolicyHandler(t); }},
        {"onShareHandler", [](VQEvents& f, const std::string& t) { f.onShareHandler(t); }},
        {"onInternetConnection", [](VQEvents& f, const std::string& t) { f.onInternetConnection(t); }},
        {"onCrossClicked", [](VQEvents& f, const std::string&) { f.onCrossClicked(); }},
        {"AdDisabledMessageHandler",
         [](VQEvents& f, const std::string& t) { f.AdDisabledMessageHandler(t); }},
        {"AdEnabledMessageHandler", [](VQEvents& f, const std::string& t) { f.AdEnabledMessageHandler(t); }},
        {"onInterstitialLoaded", [](VQEvents& f, const std::string&) { f.onInterstitialLoaded(); }},
        {"onInterstitialFailed", [](VQEvents& f, const std::string&) { f.onInterstitialFailed(); }},
        {"CheckStatusPolicy", [](VQEvents& f, const std::string& t) { f.CheckStatusPolicy(t); }},
    };
    const auto entry = std::find_if(std::begin(kEntries), std::end(kEntries),
                                    [&](const auto& e) { return e.first == method; });
    if (entry == std::end(kEntries)) return false;
    try {
        entry->second(*this, text);
    } catch (const std::exception& e) {
        S().vqLogger.LogException(e);  // a subscriber's failure stays inside its message
    }
    return true;
}

void VQEvents::onAdEvent(const std::string& text) { continueOnAdEvents(text); }

void VQEvents::continueOnAdEvents(const std::string& text) {
    NativeAnswers::AdEvent(text, DebugMode, S().vqLogger);
}

void VQEvents::onPolicyHandler(const std::string& text) {
    NativeAnswers::PolicyEvent(text, DebugMode, S().vqLogger);
}

void VQEvents::onShareHandler(const std::string& text) { NativeAnswers::ShareResult(text); }

void VQEvents::onInternetConnection(const std::string& text) { NativeAnswers::InternetConnection(text); }

void VQEvents::AdDisabledMessageHandler(const std::optional<std::string>& text) {
    Ad::OnFinishDisableAd(IsSuccess(text));
    if (DebugMode) S().vqLogger.Log("Disable Ads event handled with message: " + text.value_or(""));
}

void VQEvents::AdEnabledMessageHandler(const std::optional<std::string>& text) {
    Ad::OnFinishEnableAd(IsSuccess(text));
    if (DebugMode) S().vqLogger.Log("Enable Ads event handled with message: " + text.value_or(""));
}

void VQEvents::CheckStatusPolicy(const std::string& text) { NativeAnswers::PolicyStatus(text); }

void VQEvents::onCrossClicked() { continueOnCrossClicked(); }

void VQEvents::continueOnCrossClicked() { Ad::OnCrossClicked(); }

void VQEvents::onInterstitialLoaded() { S().InterstitialLoadedEvent.Raise(); }

void VQEvents::onInterstitialFailed() { S().InterstitialFailedEvent.Raise(); }

void VQEvents::onInterstitialFailedStatic() {
    if (auto facade = S().Instance) facade->onInterstitialFailed();
}

}  // namespace VQEvents
