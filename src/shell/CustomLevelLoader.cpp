/*
 * Hands the game from one scene to the next in two halves that meet in static state. A LoadLevel
 * call records the target and opens the loading scene. The component there resolves the target in
 * Awake, waits in Start for the SDK start-up, then runs Work, which subscribes to the pause
 * sources and starts the coroutine that ends in LoadTarget. The pause handlers only set flags in
 * the shared statics, so a request outlasts the component that received it.
 */
#include "shell/CustomLevelLoader.h"

#include <fmt/format.h>

#include "ads/Ad.h"
#include "ads/VQEvents.h"
#include "foundation/CDebug.h"
#include "foundation/Localizator.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "sdk/CustomResourcesManager.h"
#include "shell/NMenu.h"

using engine::SceneManager;
using Facade = VQEvents::VQEvents;
using StartUp = CustomCode::CustomResourcesManager;

CustomLevelLoader::Statics& CustomLevelLoader::S() { return engine::PerRun<Statics>(); }

void CustomLevelLoader::LoadLevel(const std::string& name) {
    S().SceneNameToLoad = name;
    // Each overload resets the other's field, so an earlier request cannot compete: LoadLevel(3)
    // after LoadLevel("menu") leaves an empty name and index 3.
    S().SceneIndexToLoad = -1;
    LoadStatic();
}

void CustomLevelLoader::LoadLevel(int index) {
    S().SceneNameToLoad.clear();
    S().SceneIndexToLoad = index;
    LoadStatic();
}

void CustomLevelLoader::LoadStatic() {
    auto& s = S();
    const engine::Scene showing = SceneManager::GetActiveScene();
    // Compared before the loading scene replaces the active one; LoadSequence needs the answer
    // later, when the left scene is no longer the active one.
    s.IsSameScene = showing.name == s.SceneNameToLoad || showing.buildIndex == s.SceneIndexToLoad;
    SceneManager::LoadScene(LOADING_SCENE_NAME);
}

void CustomLevelLoader::Awake() {
    auto& s = S();
    if (!s.Instance) s.Instance = this;
    s.NeedPause = false;
    s.AppPause = false;
    ResolveTarget();
    engine::Time::SetTimeScale(1);  // the load waits on game time
}

void CustomLevelLoader::ResolveTarget() {
    const auto& s = S();
    // A name goes before an index here and again in LoadTarget, which takes the index only while
    // SceneName is empty.
    if (s.SceneNameToLoad.empty() && s.SceneIndexToLoad == -1)
        SceneName = StartScene;
    else if (!s.SceneNameToLoad.empty())
        SceneName = s.SceneNameToLoad;
    else
        SceneIndex = s.SceneIndexToLoad;
}

// A start-up that has already finished raises EndInit no more, so it is not waited for.
void CustomLevelLoader::Start() {
    if (NMenu::S().InitComplete || StartUp::S().isInit)
        Work();
    else
        StartUp::S().EndInit.Subscribe(this, &CustomLevelLoader::Work);
}

void CustomLevelLoader::Work() {
    if (HandleAppPause) {
        Facade::S().PauseEvent.Subscribe(this, &CustomLevelLoader::OnAppPause);
        Facade::S().ResumeEvent.Subscribe(this, &CustomLevelLoader::OnAppResume);
    }
    if (HandleBannerClick) Ad::CrossClicked().Subscribe(this, &CustomLevelLoader::OnPauseRequest);
    if (HandleFullscreenImpression)
        Ad::Interstitial::Impression().Subscribe(this, &CustomLevelLoader::OnPauseRequest);
    StartCoroutine(LoadSequence());
}

engine::Routine CustomLevelLoader::LoadSequence() {
    if (!Localizator::isInited()) Localizator::Init();
    // Set here as well as in NMenu, so that a menu opened after this load skips its start-up wait.
    NMenu::S().InitComplete = true;
    // Reloading the same scene needs the same assets again, so they are kept; otherwise the load
    // waits until the unloading has finished.
    if (!S().IsSameScene) {
        const auto unloading = engine::Resources::UnloadUnusedAssets();
        co_await engine::Wait(unloading);
    }
    // A device would force a collection of unreferenced memory here; the desktop has none to force.
    co_await engine::Seconds(0.1);
    LoadTarget();
}

// A target the build lacks would leave the player on the loading screen for good.
void CustomLevelLoader::LoadTarget() {
    const bool byName = !SceneName.empty();
    const bool inBuild = byName ? SceneManager::BuildIndexOf(SceneName) >= 0
                                : !SceneManager::NameOfBuildIndex(SceneIndex).empty();
    if (inBuild) {
        if (byName)
            SceneManager::LoadSceneAsync(SceneName);
        else
            SceneManager::LoadSceneAsync(SceneIndex);
        return;
    }
    CDebug::LogError(fmt::format("CustomLevelLoader: Scene {} is not in the build, loading {} instead",
                                 byName ? SceneName : std::to_string(SceneIndex), StartScene));
    // This fallback is not checked against the build, so StartScene must name a scene that is in
    // it.
    SceneManager::LoadSceneAsync(StartScene);
}

void CustomLevelLoader::OnDestroy() {
    StartUp::S().EndInit.UnsubscribeOwner(this);
    Facade::S().PauseEvent.UnsubscribeOwner(this);
    Facade::S().ResumeEvent.UnsubscribeOwner(this);
    Ad::CrossClicked().UnsubscribeOwner(this);
    Ad::Interstitial::Impression().UnsubscribeOwner(this);
}

void CustomLevelLoader::OnAppPause() {
    S().NeedPause = true;
    S().AppPause = true;
}

void CustomLevelLoader::OnAppResume() {
    S().NeedPause = false;
    S().AppPause = false;
}

// AppPause stays untouched: an ad asks for a pause, but the app itself was not paused.
void CustomLevelLoader::OnPauseRequest() { S().NeedPause = true; }
