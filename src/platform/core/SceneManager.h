#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"

namespace engine {

class GameObject;

// A loaded scene, as the game sees it.
struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool IsValid() const { return handle != 0; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

enum class LoadSceneMode { Single };

// A scene's content: a builder that creates its objects and sets their fields.
struct SceneDefinition {
    std::string name;
    std::function<void()> build;
};

// A scene load that completes over frames. Progress stops at 0.9 while activation is held.
class SceneLoadOperation : public AsyncOperation {
public:
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int buildIndex_ = -1;
    int framesLeft_ = 2;
    void Tick();
};

// The build list, loads by name or index (plain loads happen at the end of the frame;
// asynchronous ones over frames), the active scene and the scene-loaded event.
class SceneManager {
public:
    static void SetBuildList(std::vector<SceneDefinition> scenes);
    static int sceneCountInBuildSettings();
    static int BuildIndexOf(const std::string& name);  // -1 when not in the build
    static std::string NameOfBuildIndex(int index);    // "" when out of range

    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    static Scene GetActiveScene();

    static Event<Scene, LoadSceneMode>& sceneLoaded();

    // Frame-loop hooks: advance asynchronous loads; perform a requested load at the end of frame.
    static void TickAsyncLoads();
    static void PerformPendingLoad();
    static bool HasPendingLoad();
    // Loads a scene at once (start-up of a run).
    static void LoadNow(int buildIndex);
};

}  // namespace engine
