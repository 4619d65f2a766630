#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

// The run's objects, their lifecycle, the per-phase component lists, the deferred destroys
// and the routines. The frame loop drives it pass by pass.
class World {
public:
    static World& Get();
    ~World();

    static constexpr int kPersistentScene = -1;

    GameObject* CreateObject(std::string name, Transform* parent);
    void Attach(GameObject& owner, std::unique_ptr<Component> component, std::uint8_t phases);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void OnParentChanged(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);

    // Takes effect at the end of the frame (after `delay` scaled seconds when given).
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);

    // Objects created between these calls wake (Awake, OnEnable) together at the end, after
    // their builder has set their fields, as a scene or prefab load does.
    void BeginDeferAwake();
    void EndDeferAwake();

    void RunPendingStarts();
    void FixedUpdatePass();
    void UpdatePass();
    void LateUpdatePass();
    void GuiPass();
    void ResumeRoutines(RoutineWait::Kind pass);
    void RunDueDelayedDestroys();
    void FlushDestroys();
    void DestroySceneObjects(int sceneHandle);
    void DestroyAll();
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    RoutineId StartRoutine(Component& owner, Routine routine, bool isInvoke);
    void StopRoutine(RoutineId id);
    enum class Routines { Coroutines, Invokes, All };
    void StopRoutines(const Component& owner, Routines which);
    bool HasInvokes(const Component& owner) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    int activeScene = 0;

private:
    struct RoutineEntry {
        RoutineId id = 0;
        ObjectId owner;
        bool isInvoke = false;
        bool killed = false;
        RoutineState state;
        Routine routine;
    };

    void Activate(Component& c);
    void Deactivate(Component& c);
    void PropagateActive(GameObject& object, bool active);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void ForgetComponent(Component& c);
    void Step(RoutineEntry& entry);
    void Kill(RoutineEntry& entry) {
        entry.killed = true;
        anyKilled_ = true;
    }
    void CompactRoutines();
    template <class Fn>
    void RunPhase(std::vector<Component*>& list, Fn&& call);
    std::vector<Component*>* PhaseList(std::uint8_t phase);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> update_, fixedUpdate_, lateUpdate_, gui_;
    std::vector<Ref<Component>> pendingStart_;
    int deferDepth_ = 0;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<ObjectId> destroyQueue_;
    struct Delayed {
        ObjectId id;
        double due;
    };
    std::vector<Delayed> delayedDestroys_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId lastRoutineId_ = 0;
    int routinePassDepth_ = 0;
    bool anyKilled_ = false;
};

// Free functions of the engine's object model.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindObjectOfType() {
    for (auto& o : World::Get().objects())
        if (!o->destroyed() && o->activeInHierarchy())
            if (T* t = o->GetComponent<T>(); t && t->enabled()) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (auto& o : World::Get().objects())
        if (!o->destroyed() && o->activeInHierarchy())
            for (T* t : o->GetComponents<T>())
                if (t->enabled()) out.push_back(t);
    return out;
}

}  // namespace engine
