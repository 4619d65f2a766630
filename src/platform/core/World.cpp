/*
 * Runs the life of game objects, components and routines. Attach files a component, Activate calls
 * Awake once and then OnEnable, and RunPendingStarts calls Start and enters the component in the
 * phase lists the passes walk. Destroy only queues ids, which FlushDestroys later resolves and
 * takes apart, so a callback can ask for its own removal. Routines are killed by a mark and erased
 * once none is running. Callbacks may call back into this class, so state flags are set before
 * they run.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"

namespace engine {

World& World::Get() { return PerRun<World>(); }

World::~World() {
    // Normally emptied by DestroyAll; free what is left without callbacks.
    routines_.clear();
    waiting_ = {};
    objects_.clear();
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    GameObject* o = objects_.back().get();
    // Orders only grow and objects are appended, so objects_ stays sorted by order_, which the
    // binary search in DestroyNow relies on. Attach draws from the same counter: an object may get
    // 1, its component 2 and the next object 3.
    o->order_ = ++lastOrder_;
    LookupsChanged();
    byName_.Add(o->name_, *o);
    byTag_.Add(o->tag_, *o);
    o->sceneHandle_ = activeScene;
    if (parent) o->transform_.SetParent(parent, false);
    o->wasActiveInHierarchy_ = o->activeInHierarchy();
    return o;
}

// Takes ownership of the component. Awake runs at once only when no builder is open and the owner
// is active. Under a builder the component waits in pendingAwake_; on an inactive owner it waits
// until PropagateActive reaches it.
void World::Attach(GameObject& owner, std::unique_ptr<Component> component, std::uint8_t phases,
                   std::uint32_t typeId) {
    Component& c = *component;
    c.owner_ = &owner;
    if (c.index_ >= attachOrders_.size()) attachOrders_.resize(c.index_ + 1);
    attachOrders_[c.index_] = ++lastOrder_;
    c.typeId_ = typeId;
    c.phases_ = phases;
    owner.components_.push_back(std::move(component));
    LookupsChanged();
    byType_.Add(c, AttachOrder(c));
    if (deferDepth_ > 0)
        pendingAwake_.emplace_back(&c);
    else if (owner.activeInHierarchy())
        Activate(c);
}

PhaseList& World::PhaseListOf(std::uint8_t phase) {
    switch (phase) {
        case kUpdate: return update_;
        case kFixedUpdate: return fixedUpdate_;
        case kLateUpdate: return lateUpdate_;
        default: return gui_;
    }
}

// Brings the phase lists in line with the flags. Call it after a change to live_, started_ or
// destroyed_; listed_ makes a repeated call do nothing.
void World::UpdateListing(Component& c) {
    const bool listed = c.live_ && c.started_ && !c.destroyed_;
    if (listed == c.listed_) return;
    c.listed_ = listed;
    for (std::uint8_t p : {kUpdate, kFixedUpdate, kLateUpdate, kOnGUI})
        if (c.phases_ & p) {
            if (listed)
                PhaseListOf(p).Insert(c, AttachOrder(c));
            else
                PhaseListOf(p).Remove(c, AttachOrder(c));
        }
}

void World::Activate(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    // Read after Awake, which may have disabled the component or deactivated its object; OnEnable
    // must not run then.
    if (c.enabled_ && !c.live_ && !c.destroyed_ && c.owner_->activeInHierarchy()) {
        c.live_ = true;
        LookupsChanged();
        UpdateListing(c);
        c.OnEnable();
        if (!c.started_) pendingStart_.emplace_back(&c);
    }
}

// The component leaves the phase lists before OnDisable runs. Its coroutines end here for good,
// while its invokes go on until they are stopped or the component is destroyed.
void World::Deactivate(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    LookupsChanged();
    UpdateListing(c);
    StopRoutines(c, Routines::Coroutines);
    c.OnDisable();
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    LookupsChanged();
    // Here only the flag changes. Activate reads it later, when EndDeferAwake or PropagateActive
    // gets to the component.
    if (!c.owner_->activeInHierarchy() || (deferDepth_ > 0 && !c.awoken_)) return;
    if (enabled)
        Activate(c);
    else
        Deactivate(c);
}

void World::PropagateActive(GameObject& object, bool active) {
    object.wasActiveInHierarchy_ = active;
    // Walked by index with the size read anew, since a callback may attach components and make the
    // vector move its storage.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (active) {
            if (deferDepth_ > 0 && !c.awoken_) continue;  // wakes when its builder ends
            Activate(c);
        } else {
            Deactivate(c);
        }
    }
    // A copy, because callbacks may re-parent children during the loop. A child whose own flag is
    // off is skipped with its whole subtree, which stays inactive either way.
    for (Transform* child : std::vector<Transform*>(object.transform_.children()))
        if (child->gameObject().activeSelf_) PropagateActive(child->gameObject(), active);
}

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) return;
    const bool before = object.activeInHierarchy();
    object.activeSelf_ = active;
    LookupsChanged();
    const bool after = object.activeInHierarchy();
    if (before != after) PropagateActive(object, after);
}

void World::OnParentChanged(GameObject& object) {
    LookupsChanged();
    const bool after = object.activeInHierarchy();
    // The former parent has left the chain by now, so the earlier state cannot be computed and is
    // taken from wasActiveInHierarchy_.
    if (after != object.wasActiveInHierarchy_) PropagateActive(object, after);
}

void World::Rename(GameObject& object, std::string name) {
    byName_.Remove(object.name_, object);
    object.name_ = std::move(name);
    LookupsChanged();
    byName_.Add(object.name_, object);
}

void World::Retag(GameObject& object, std::string tag) {
    byTag_.Remove(object.tag_, object);
    object.tag_ = std::move(tag);
    LookupsChanged();
    byTag_.Add(object.tag_, object);
}

void World::DontDestroyOnLoad(GameObject& object) {
    // Marking the root is enough for the whole tree, because DestroySceneObjects picks roots by
    // their handle and takes the children along.
    object.transform_.root().gameObject().sceneHandle_ = kPersistentScene;
    LookupsChanged();
}

// Nothing is torn down here. With a delay of 2.5 at time 10 the object falls due at 12.5 and waits
// for RunDueDelayedDestroys; a zero or negative delay puts the id straight into the queue.
void World::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0)
        delayedDestroys_.push_back({object->Id(), TimeState::Get().time + delay});
    else
        destroyQueue_.push_back(object->Id());
}

void World::Destroy(Component* component, float delay) {
    if (!component) return;
    if (delay > 0)
        delayedDestroys_.push_back({component->Id(), TimeState::Get().time + delay});
    else
        destroyQueue_.push_back(component->Id());
}

void World::BeginDeferAwake() { ++deferDepth_; }

void World::EndDeferAwake() {
    if (--deferDepth_ > 0) return;
    // Moved out so that an Awake which opens and closes a builder of its own fills a fresh list,
    // not the one being walked.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : pending)
        if (Component* c = ref.Get(); c && c->owner_->activeInHierarchy()) Activate(*c);
}

void World::RunPendingStarts() {
    // Components enabled during a Start also start before their first update.
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (auto& ref : batch) {
            Component* c = ref.Get();
            // A component turned off and on before its Start is queued twice, and started_ stops
            // the second run. One that is not live is dropped, as Activate queues it again on its
            // return.
            if (!c || c->started_ || !c->live_) continue;
            c->started_ = true;
            UpdateListing(*c);
            c->Start();
        }
    }
}

// Components attached during a pass have not started, so they wait for the next one.
void World::FixedUpdatePass() {
    RunPendingStarts();
    fixedUpdate_.Run([](Component& c) { c.FixedUpdate(); });
}
void World::UpdatePass() {
    RunPendingStarts();
    update_.Run([](Component& c) { c.Update(); });
}
// Pending starts are not run here or in GuiPass, so a component first enabled during Update gets
// no LateUpdate until a later RunPendingStarts.
void World::LateUpdatePass() {
    lateUpdate_.Run([](Component& c) { c.LateUpdate(); });
}
void World::GuiPass() {
    gui_.Run([](Component& c) { c.OnGUI(); });
}

void World::SendApplicationPause(bool paused) {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (std::size_t k = 0; k < objects_[i]->components_.size(); ++k) {
            Component& c = *objects_[i]->components_[k];
            if (c.live_) c.OnApplicationPause(paused);
        }
}

void World::SendApplicationQuit() {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        for (std::size_t k = 0; k < objects_[i]->components_.size(); ++k) {
            Component& c = *objects_[i]->components_[k];
            if (c.live_) c.OnApplicationQuit();
        }
}

void World::RunDueDelayedDestroys() {
    const double now = TimeState::Get().time;
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (it->due <= now) {
            destroyQueue_.push_back(it->id);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
}

void World::FlushDestroys() {
    // An OnDestroy may queue more, so this repeats until the queue stays empty. An id whose object
    // is already gone, such as a component destroyed with its owner, matches neither cast.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : queue) {
            Object* o = Object::Resolve(id);
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(*c);
        }
    }
}

// Must come after destroyed_ is set and OnDestroy has run, so that routines begun in that callback
// are stopped too. It also ends the invokes, which Deactivate leaves running.
void World::ForgetComponent(Component& c) {
    UpdateListing(c);
    byType_.Remove(c, AttachOrder(c));
    StopRoutines(c, Routines::All);
}

void World::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    Deactivate(c);
    c.destroyed_ = true;
    LookupsChanged();
    if (c.awoken_) c.OnDestroy();
    ForgetComponent(c);
    auto& list = c.owner_->components_;
    // The list owns the component, so c is freed here and must not be used below.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }), list.end());
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    LookupsChanged();
}

void World::DestroyNow(GameObject& object) {
    if (object.destroyed_) return;
    object.destroyed_ = true;
    LookupsChanged();
    // Children go first, from a copy, since each one takes itself out of this list through
    // RemoveChild.
    for (Transform* child : std::vector<Transform*>(object.transform_.children())) DestroyNow(child->gameObject());
    for (auto& c : object.components_) Deactivate(*c);
    for (auto& c : object.components_) {
        c->destroyed_ = true;
        LookupsChanged();
        if (c->awoken_) c->OnDestroy();
    }
    for (auto& c : object.components_) ForgetComponent(*c);
    if (Transform* parent = object.transform_.parent()) parent->RemoveChild(&object.transform_);
    object.transform_.parent_ = nullptr;
    for (Transform* child : object.transform_.children_) child->parent_ = nullptr;
    object.transform_.children_.clear();
    byName_.Remove(object.name_, object);
    byTag_.Remove(object.tag_, object);
    // objects_ stays in creation order, so the object is found by its order without a scan.
    auto it = std::lower_bound(objects_.begin(), objects_.end(), object.order_,
                               [](const auto& p, std::uint64_t order) { return p->order_ < order; });
    if (it != objects_.end() && it->get() == &object) {
        // Held until the block ends, so objects_ is consistent again when the destructor runs.
        // After the block, object refers to freed memory.
        auto owned = std::move(*it);
        objects_.erase(it);
    }
    LookupsChanged();
}

void World::DestroySceneObjects(int sceneHandle) {
    // Ids are collected first because DestroyNow erases from objects_. Resolving them one by one
    // skips a root that has gone in the meantime.
    std::vector<ObjectId> roots;
    for (auto& o : objects_)
        if (!o->transform_.parent() && o->sceneHandle_ == sceneHandle) roots.push_back(o->Id());
    for (ObjectId id : roots)
        if (auto* go = dynamic_cast<GameObject*>(Object::Resolve(id))) DestroyNow(*go);
}

void World::DestroyAll() {
    FlushDestroys();
    std::vector<ObjectId> roots;
    for (auto& o : objects_)
        if (!o->transform_.parent()) roots.push_back(o->Id());
    for (ObjectId id : roots)
        if (auto* go = dynamic_cast<GameObject*>(Object::Resolve(id))) DestroyNow(*go);
    routines_.clear();
    waiting_ = {};
    objects_.clear();
    LookupsChanged();
    pendingStart_.clear();
    pendingAwake_.clear();
    delayedDestroys_.clear();
}

// --- routines ---

RoutineId World::StartRoutine(Component& owner, Routine routine, bool isInvoke) {
    if (!routine.Valid()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = ++lastRoutineId_;
    entry->owner = owner.Id();
    entry->isInvoke = isInvoke;
    entry->routine = std::move(routine);
    // The promise points into the entry, so the entry must not move; unique_ptr keeps it in place
    // when routines_ grows.
    entry->routine.handle().promise().state = &entry->state;
    entry->state.resume = entry->routine.handle();
    RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    const RoutineId id = e.id;
    // Nothing is erased while the depth is above zero, so a routine may stop itself or start
    // others as it runs.
    ++routinePassDepth_;
    Step(e);
    Recount(e);
    --routinePassDepth_;
    CompactRoutines();
    return id;
}

void World::Recount(RoutineEntry& entry) {
    Uncount(entry);
    if (entry.state.killed) return;
    entry.countedAs = static_cast<int>(entry.state.wait.kind);
    ++waiting_[static_cast<std::size_t>(entry.countedAs)];
}

void World::Uncount(RoutineEntry& entry) {
    if (entry.countedAs < 0) return;
    --waiting_[static_cast<std::size_t>(entry.countedAs)];
    entry.countedAs = -1;
}

void World::Step(RoutineEntry& e) {
    e.state.resume.resume();
    auto& promise = e.routine.handle().promise();
    // An exception ends only the routine that raised it; it is logged and the pass goes on. Kill
    // merely marks the entry, which callers still use after Step.
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            Debug::LogException(ex);
        } catch (...) {
            Debug::LogException("unknown exception in a routine");
        }
        Kill(e);
    }
    if (e.state.finished) Kill(e);
}

void World::StopRoutine(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) Kill(*e);
    CompactRoutines();
}

void World::StopRoutines(const Component& owner, Routines which) {
    const ObjectId id = owner.Id();
    for (auto& e : routines_) {
        if (e->owner != id) continue;
        // For Coroutines the inner comparison is false and matches entries with isInvoke false;
        // for Invokes it is true and matches the others.
        if (which == Routines::All || (which == Routines::Invokes) == e->isInvoke) Kill(*e);
    }
    CompactRoutines();
}

bool World::HasInvokes(const Component& owner) const {
    const ObjectId id = owner.Id();
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](auto& e) { return !e->state.killed && e->isInvoke && e->owner == id; });
}

void World::CompactRoutines() {
    if (routinePassDepth_ > 0) return;  // a killed routine may be the one running
    if (!anyKilled_) return;
    anyKilled_ = false;
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(), [](auto& e) { return e->state.killed; }),
        routines_.end());
}

namespace {
bool IsDue(const RoutineWait& w, RoutineWait::Kind pass) {
    const auto& t = TimeState::Get();
    using K = RoutineWait::Kind;
    if (pass == K::EndOfFrame || pass == K::FixedStep) return w.kind == pass;
    if (w.kind == K::EndOfFrame || w.kind == K::FixedStep) return false;
    // With notBeforeFrame at 11, a wait is refused throughout frame 10, even if its time has come
    // or its condition holds.
    if (t.frameCount < w.notBeforeFrame) return false;
    switch (w.kind) {
        case K::NextFrame: return true;
        case K::ScaledSeconds: return t.time >= w.until;
        case K::RealSeconds: return t.realtime >= w.until;
        case K::Condition: return !w.condition || w.condition();
        case K::Operation: return !w.operation || w.operation->IsDone();
        default: return false;
    }
}
}  // namespace

void World::ResumeRoutines(RoutineWait::Kind pass) {
    using K = RoutineWait::Kind;
    if ((pass == K::FixedStep || pass == K::EndOfFrame) && waiting_[static_cast<std::size_t>(pass)] == 0) {
        CompactRoutines();
        return;
    }
    ++routinePassDepth_;
    const std::size_t count = routines_.size();  // routines started now wait for the next pass
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives growth of routines_ during Step, since entries are held by
        // pointer and erased only at depth zero.
        RoutineEntry& e = *routines_[i];
        if (e.state.killed) continue;
        const Object* owner = Object::Resolve(e.owner);
        if (!owner) {
            Kill(e);
            continue;
        }
        if (!IsDue(e.state.wait, pass)) continue;
        Step(e);
        Recount(e);
    }
    --routinePassDepth_;
    CompactRoutines();
}

// --- free functions ---

void Destroy(GameObject* object, float delay) { World::Get().Destroy(object, delay); }
void Destroy(Component* component, float delay) { World::Get().Destroy(component, delay); }
void DontDestroyOnLoad(GameObject* object) {
    if (object) World::Get().DontDestroyOnLoad(*object);
}

}  // namespace engine
