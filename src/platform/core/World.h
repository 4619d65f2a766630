#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentsByType.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectDirectory.h"
#include "platform/core/PhaseList.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

// The run's objects, their lifecycle, the per-phase component lists, the lookups by type, name
// and tag, the deferred destroys and the routines. The frame loop drives it pass by pass.
class World {
public:
    static World& Get();
    ~World();

    static constexpr int kPersistentScene = -1;

    GameObject* CreateObject(std::string name, Transform* parent);
    void Attach(GameObject& owner, std::unique_ptr<Component> component, std::uint8_t phases,
                std::uint32_t typeId);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void OnParentChanged(GameObject& object);
    void Rename(GameObject& object, std::string name);
    void Retag(GameObject& object, std::string tag);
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
    // The objects with this name or tag in creation order, destroyed and inactive ones included.
    const std::vector<GameObject*>& ObjectsNamed(std::string_view name) const { return byName_.Find(name); }
    const std::vector<GameObject*>& ObjectsTagged(std::string_view tag) const { return byTag_.Find(tag); }

    // As a scan of the active objects in creation order would find them: the first object's
    // first T, if it is enabled; every enabled T.
    template <class T>
    T* FindFirstOfType() {
        Component* found = nullptr;
        const GameObject* previous = nullptr;
        byType_.ForEach<T>([&](Component& c) {
            if (c.destroyed_ || c.owner_ == previous) return false;  // not the first T of its object
            previous = c.owner_;
            if (c.owner_->destroyed_ || !c.owner_->activeInHierarchy() || !c.enabled_) return false;
            found = &c;
            return true;
        });
        return found ? ComponentTypes::Cast<T>(found) : nullptr;
    }
    template <class T>
    std::vector<T*> FindAllOfType() {
        std::vector<T*> out;
        byType_.ForEach<T>([&](Component& c) {
            if (!c.destroyed_ && c.enabled_ && !c.owner_->destroyed_ && c.owner_->activeInHierarchy())
                out.push_back(ComponentTypes::Cast<T>(&c));
            return false;
        });
        return out;
    }

    // Moves whenever what a lookup by type, tag or name could find may have changed: an object or
    // component came or went, was renamed or retagged, or changed its active or enabled state.
    // Lookups asked every frame keep their answer for as long as it stands still.
    std::uint64_t lookupEpoch() const { return lookupEpoch_; }

    int activeScene = 0;

private:
    struct RoutineEntry {
        RoutineId id = 0;
        ObjectId owner;
        bool isInvoke = false;
        int countedAs = -1;  // the kind of wait it is counted under in waiting_; -1: none
        RoutineState state;
        Routine routine;
    };

    void Activate(Component& c);
    void Deactivate(Component& c);
    void UpdateListing(Component& c);
    void PropagateActive(GameObject& object, bool active);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& c);
    void ForgetComponent(Component& c);
    void Step(RoutineEntry& entry);
    void Kill(RoutineEntry& entry) {
        entry.state.killed = true;
        anyKilled_ = true;
        Uncount(entry);
    }
    // Counts a routine under what it waits for now, after it ran.
    void Recount(RoutineEntry& entry);
    void Uncount(RoutineEntry& entry);
    void CompactRoutines();
    void LookupsChanged() { ++lookupEpoch_; }
    PhaseList& PhaseListOf(std::uint8_t phase);
    std::uint64_t AttachOrder(const Component& c) const { return attachOrders_[c.index_]; }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t lastOrder_ = 0;              // creation and attach order
    std::vector<std::uint64_t> attachOrders_;  // of the components, by object index
    PhaseList update_, fixedUpdate_, lateUpdate_, gui_;
    ComponentsByType byType_;
    ObjectDirectory byName_, byTag_;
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
    // Live routines by the kind of wait they are in: the passes after a fixed step and at the end
    // of a frame, which only those waiting for them can pass, are skipped when there are none.
    std::array<int, RoutineWait::kKinds> waiting_{};
    RoutineId lastRoutineId_ = 0;
    int routinePassDepth_ = 0;
    bool anyKilled_ = false;
    std::uint64_t lookupEpoch_ = 1;
};

// Free functions of the engine's object model.
void Destroy(GameObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindObjectOfType() {
    return World::Get().FindFirstOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    return World::Get().FindAllOfType<T>();
}

}  // namespace engine
