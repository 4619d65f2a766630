/*
 * Keeps a run's build list, active scene and load requests, and turns a request into a loaded
 * scene. LoadScene and LoadSceneAsync only record what is wanted; TickAsyncLoads counts the
 * asynchronous loads down, and PerformPendingLoad picks one request and passes it to LoadNow,
 * which swaps the scene's objects and raises the event. They share one SceneState per run, so a
 * new run starts with no build list and no requests.
 */
#include "platform/core/SceneManager.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct SceneState {
    std::vector<SceneDefinition> build;
    Scene active;
    // Goes up with each load, so a reload of the same scene gets a new handle and compares unequal
    // to the earlier one.
    int lastHandle = 0;
    // -1 means no plain request. A later LoadScene overwrites it, so the last call before the load
    // wins.
    int pendingIndex = -1;
    std::vector<std::shared_ptr<SceneLoadOperation>> asyncLoads;
    Event<Scene, LoadSceneMode> sceneLoaded;
};
SceneState& State() { return PerRun<SceneState>(); }
}  // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : World::Get().objects())
        if (!o->destroyed() && !o->transform().parent() && o->sceneHandle() == handle) roots.push_back(o.get());
    return roots;
}

void SceneLoadOperation::Tick() {
    if (IsDone()) return;
    if (framesLeft_ > 0) {
        --framesLeft_;
        // Two ticks give 0.45 and then 0.9; Finish is called only once the scene has been loaded.
        SetProgress(0.9f * static_cast<float>(2 - framesLeft_) / 2.0f);
    }
}

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) { State().build = std::move(scenes); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(State().build.size()); }

int SceneManager::BuildIndexOf(const std::string& name) {
    const auto& build = State().build;
    for (std::size_t i = 0; i < build.size(); ++i)
        if (build[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameOfBuildIndex(int index) {
    const auto& build = State().build;
    return index >= 0 && index < static_cast<int>(build.size()) ? build[static_cast<std::size_t>(index)].name : "";
}

void SceneManager::LoadScene(int buildIndex) {
    if (NameOfBuildIndex(buildIndex).empty()) {
        Debug::LogError(fmt::format("Scene with build index {} couldn't be loaded because it is not in the build",
                                    buildIndex));
        return;
    }
    State().pendingIndex = buildIndex;
}

void SceneManager::LoadScene(const std::string& name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError(fmt::format("Scene '{}' couldn't be loaded because it is not in the build", name));
        return;
    }
    LoadScene(index);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (NameOfBuildIndex(buildIndex).empty()) {
        Debug::LogError(fmt::format("Scene with build index {} couldn't be loaded because it is not in the build",
                                    buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->buildIndex_ = buildIndex;
    State().asyncLoads.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError(fmt::format("Scene '{}' couldn't be loaded because it is not in the build", name));
        return nullptr;
    }
    return LoadSceneAsync(index);
}

Scene SceneManager::GetActiveScene() { return State().active; }

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return State().sceneLoaded; }

void SceneManager::TickAsyncLoads() {
    auto& s = State();
    for (auto& op : s.asyncLoads) op->Tick();
}

bool SceneManager::HasPendingLoad() {
    auto& s = State();
    if (s.pendingIndex >= 0) return true;
    // An operation that has counted down but is held back does not count as pending, however long
    // it waits.
    for (auto& op : s.asyncLoads)
        if (op->framesLeft_ == 0 && op->allowSceneActivation) return true;
    return false;
}

void SceneManager::PerformPendingLoad() {
    auto& s = State();
    // The first asynchronous load that is ready and allowed wins over a plain request.
    for (auto it = s.asyncLoads.begin(); it != s.asyncLoads.end(); ++it) {
        auto op = *it;
        if (op->framesLeft_ > 0 || !op->allowSceneActivation) continue;
        // Taken out before the load, because a builder or handler may start another asynchronous
        // load, and that push could invalidate the iterator. The copy in op keeps the operation
        // alive.
        s.asyncLoads.erase(it);
        LoadNow(op->buildIndex_);
        op->Finish();
        // One load per call: other ready operations and a plain request stay for a later call.
        return;
    }
    if (s.pendingIndex >= 0) {
        const int index = s.pendingIndex;
        // Cleared before the load, so that a LoadScene made while it runs is kept for the next
        // call.
        s.pendingIndex = -1;
        LoadNow(index);
    }
}

void SceneManager::LoadNow(int buildIndex) {
    auto& s = State();
    if (NameOfBuildIndex(buildIndex).empty()) return;
    auto& world = World::Get();
    // Must come before the active scene is replaced, since its handle picks out the objects to
    // destroy.
    if (s.active.IsValid()) world.DestroySceneObjects(s.active.handle);
    const SceneDefinition& def = s.build[static_cast<std::size_t>(buildIndex)];
    s.active = Scene{def.name, buildIndex, ++s.lastHandle};
    world.activeScene = s.active.handle;
    auto& time = TimeState::Get();
    time.levelLoadTime = time.time;
    world.BeginDeferAwake();
    if (def.build) def.build();
    world.EndDeferAwake();
    Debug::Log(fmt::format("Scene loaded: {} ({})", def.name, buildIndex));
    // Copied so that the handlers are told of this scene even if one of them changes the active
    // one.
    const Scene loaded = s.active;
    s.sceneLoaded.Raise(loaded, LoadSceneMode::Single);
}

}  // namespace engine
