/*
 * Keeps a Bullet world in line with the registered colliders and bodies and runs its fixed step.
 * Registration and change calls mostly edit the entry maps and set dirty flags; SyncStructure
 * later turns those into Bullet objects, and SyncPoses carries moved transforms over. Step and
 * Sync both do these in that order, since poses can only be given to objects that are built. Step
 * then moves the bodies, writes the results back and sends the contact messages last.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BodyEntry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderEntry.h"
#include "platform/physics/PhysicsMessages.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Get() { return PerRun<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    world_->setGravity(btVector3(0, 0, 0));  // bodies get gravity from PushMotion, with their drag
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // The callback set above judges whole objects; Install adds the check for single parts of
    // compounds.
    filter_.Install();
    FrameHooks::Add(FrameStage::AfterFixedUpdate, [this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Everything leaves Bullet while the world and the entries still exist; only then are the
    // entries freed.
    for (auto& [key, body] : bodies_) body->Teardown(*world_);
    for (auto& [key, collider] : colliders_) collider->RemoveStandalone(*world_);
    bodies_.clear();
    colliders_.clear();
    filter_.Uninstall();
}

void PhysicsWorld::AddCollider(Collider& collider) {
    colliders_[PhysicsKey(collider)] = std::make_unique<ColliderEntry>(collider);
    structureDirty_ = true;
    walkStale_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    const auto it = colliders_.find(PhysicsKey(collider));
    if (it == colliders_.end()) return;
    ColliderEntry& entry = *it->second;
    if (entry.body && !entry.standalone()) {
        // Its body's compound holds the shape: take the body out until it is built without it.
        entry.body->Teardown(*world_);
        // Both flags are needed: structureDirty_ lets the next sync run, and dirty makes it build
        // this body again. Otherwise the body's other colliders would stay out of the world.
        entry.body->dirty = true;
        structureDirty_ = true;
    }
    entry.RemoveStandalone(*world_);
    std::vector<Collider*> ended;
    // Forget yields the keys of the colliders this one was in contact with; those no longer
    // registered are dropped.
    for (std::uint64_t other : contacts_.Forget(it->first))
        if (ColliderEntry* o = FindCollider(other)) ended.push_back(&o->collider);
    colliders_.erase(it);
    walkStale_ = true;
    // Sent last, when maps and flags are settled, because a handler may call back into this world.
    // The removed collider can no longer be found by then.
    for (Collider* other : ended) SendTriggerExit(collider, *other);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (ColliderEntry* entry = FindCollider(PhysicsKey(collider))) {
        entry->dirty = true;
        structureDirty_ = true;
    }
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    bodies_[PhysicsKey(rigidbody)] = std::make_unique<BodyEntry>(rigidbody);
    // A new body only gets the colliders whose owner is worked out again, which SyncStructure does
    // for dirty entries alone.
    MarkCollidersBelow(rigidbody);  // they may move over from a body above or from being static
    structureDirty_ = true;
    walkStale_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    const auto it = bodies_.find(PhysicsKey(rigidbody));
    if (it == bodies_.end()) return;
    BodyEntry* body = it->second.get();
    body->Teardown(*world_);
    for (auto& [key, collider] : colliders_)
        if (collider->body == body) {
            // The entry is about to be freed, so no collider may keep pointing at it. Being dirty,
            // each collider finds its next owner at the coming sync: a body above, or none, and
            // then it stands alone.
            collider->body = nullptr;
            collider->dirty = true;
        }
    bodies_.erase(it);
    structureDirty_ = true;
    walkStale_ = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody) {
    if (BodyEntry* body = FindBody(PhysicsKey(rigidbody))) {
        body->dirty = true;
        structureDirty_ = true;
    }
}

const BodyEntry* PhysicsWorld::BuiltBody(const Rigidbody& rigidbody) {
    // Only the structure is synced, not the poses, so a Transform moved by hand does not show in
    // the entry yet.
    SyncStructure();
    return FindBody(PhysicsKey(rigidbody));
}

ColliderEntry* PhysicsWorld::FindCollider(std::uint64_t key) const {
    const auto it = colliders_.find(key);
    return it == colliders_.end() ? nullptr : it->second.get();
}

BodyEntry* PhysicsWorld::FindBody(std::uint64_t key) const {
    const auto it = bodies_.find(key);
    return it == bodies_.end() ? nullptr : it->second.get();
}

BodyEntry* PhysicsWorld::OwnerOf(const ColliderEntry& collider) const {
    const Rigidbody* rigidbody = collider.collider.attachedRigidbody();
    // A Rigidbody that is not registered has no entry and counts as no owner, which leaves the
    // collider standalone.
    return rigidbody ? FindBody(PhysicsKey(*rigidbody)) : nullptr;
}

std::vector<ColliderEntry*> PhysicsWorld::PartsOf(const BodyEntry& body) const {
    std::vector<ColliderEntry*> parts;
    for (Collider* c : body.rigidbody.gameObject().GetComponentsInChildren<Collider>())
        if (ColliderEntry* entry = FindCollider(PhysicsKey(*c));
            entry && entry->body == &body && !entry->standalone())
            parts.push_back(entry);
    return parts;
}

void PhysicsWorld::MarkCollidersBelow(const Rigidbody& rigidbody) {
    for (Collider* c : rigidbody.gameObject().GetComponentsInChildren<Collider>())
        if (ColliderEntry* entry = FindCollider(PhysicsKey(*c))) entry->dirty = true;
}

void PhysicsWorld::SetLayersIgnored(int a, int b, bool ignore) {
    if (!layers_.SetIgnored(a, b, ignore)) return;
    refilter_ = true;
    // SyncStructure returns early without this flag and would never look at refilter_.
    structureDirty_ = true;
}

void PhysicsWorld::SyncStructure() {
    if (!structureDirty_) return;
    structureDirty_ = false;
    // Bodies that lose or gain a changed collider are built again, after the colliders.
    for (auto& [key, c] : colliders_) {
        if (!c->dirty) continue;
        // Both the old and the new owner are marked. When a collider moves from body A to body B,
        // A must be built without it and B with it. A trigger never joins a compound, so it leaves
        // its new owner alone.
        if (c->body && !c->standalone()) c->body->dirty = true;
        if (BodyEntry* owner = OwnerOf(*c); owner && !c->collider.isTrigger()) owner->dirty = true;
    }
    for (auto& [key, b] : bodies_)
        if (b->dirty) b->Teardown(*world_);
    for (auto& [key, c] : colliders_) {
        if (!c->dirty) continue;
        c->RemoveStandalone(*world_);
        c->RebuildShape();
        c->body = OwnerOf(*c);
        // A trigger stands alone even under a body, yet keeps its body pointer, which ray hits use
        // to name the Rigidbody.
        if (!c->body || c->collider.isTrigger()) c->AddStandalone(*world_);
        c->dirty = false;
    }
    for (auto& [key, b] : bodies_) {
        if (!b->dirty) continue;
        // PartsOf relies on the body and standalone state that the loop above has just settled.
        b->Build(*world_, PartsOf(*b));
        b->dirty = false;
    }
    if (refilter_) ReaddAll();
}

void PhysicsWorld::ReaddAll() {
    refilter_ = false;
    for (auto& [key, b] : bodies_) b->Readd(*world_);
    for (auto& [key, c] : colliders_) c->Readd(*world_);
}

void PhysicsWorld::Sync() {
    SyncStructure();
    SyncPoses(true);  // queries find objects through their bounds
    if (!boundsBehind_) return;
    boundsBehind_ = false;
    // Needed once after a step; further queries before the next step skip it.
    for (BodyEntry* b : Walk().bodies) b->UpdateBounds(*world_);
}

void PhysicsWorld::SyncPoses(bool bounds) {
    const std::uint64_t now = Transform::ChangeClock();
    if (now == posesSyncedAt_) return;  // no transform changed anywhere
    for (ColliderEntry* c : Walk().colliders) c->SyncPose(*world_, bounds);
    // Walk has just refreshed walk_, so its bodies can be read directly.
    for (BodyEntry* b : walk_.bodies) b->SyncPose(*world_, bounds);
    posesSyncedAt_ = now;
}

const PhysicsWorld::WalkOrder& PhysicsWorld::Walk() {
    // The lists hold raw pointers into the maps, so whatever adds or erases an entry must set
    // walkStale_, or a walk would touch freed entries.
    if (!walkStale_) return walk_;
    walkStale_ = false;
    walk_.colliders.clear();
    for (auto& [key, c] : colliders_) walk_.colliders.push_back(c.get());
    walk_.bodies.clear();
    for (auto& [key, b] : bodies_) walk_.bodies.push_back(b.get());
    return walk_;
}

void PhysicsWorld::Step() {
    const float dt = Time::fixedDeltaTime();
    SyncStructure();
    SyncPoses(false);
    const std::vector<BodyEntry*>& bodies = Walk().bodies;
    for (BodyEntry* b : bodies) b->PushMotion(dt, gravity_);
    // A step computes every object's bounds, then moves the bodies away from theirs.
    if (world_->stepSimulation(dt, 1, dt) == 0)
        world_->updateAabbs();
    else
        for (BodyEntry* b : bodies) b->Integrate(dt);
    boundsBehind_ = true;
    // Poses are recorded once all are written: a body's Transform may sit below another's.
    for (BodyEntry* b : bodies) b->WritePose();
    for (BodyEntry* b : bodies) {
        b->RecordPose();
        b->PullVelocity();
    }
    contacts_.Collect(*dispatcher_);
    // Handlers may add or remove colliders and bodies, so they run after the last use of `bodies`
    // and of Bullet's contacts.
    contacts_.Deliver(*this);
}

}  // namespace engine
