#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PairFilter.h"

namespace engine {

class BodyEntry;
class Collider;
class ColliderEntry;
class Rigidbody;

// Keys the physics world files components under: their object ids, which never come back.
inline std::uint64_t PhysicsKey(const Object& o) {
    return (std::uint64_t{o.Id().index} << 32) | o.Id().generation;
}
inline ObjectId ObjectIdOfKey(std::uint64_t key) {
    return {static_cast<std::uint32_t>(key >> 32), static_cast<std::uint32_t>(key)};
}

// The run's Bullet world. Enabled colliders and bodies register here; their Bullet side is
// (re)built lazily, before the next step or query, so that a builder can finish placing its
// objects first, but leaves Bullet at once when they are disabled or destroyed. The step runs
// after every engine fixed step: sync, one Bullet step of the fixed delta, poses and velocities
// back to the components, then the contact messages.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void BodyChanged(Rigidbody& rigidbody);

    // The body's Bullet side, built if it was waiting; null while the component is not enabled.
    const BodyEntry* BuiltBody(const Rigidbody& rigidbody);
    ColliderEntry* FindCollider(std::uint64_t key) const;

    // Brings Bullet up to date for a query: with the components, with the transforms moved by
    // hand since the last sync, and with the bounds of what the last step moved.
    void Sync();
    void Step();

    btCollisionWorld& collisionWorld() { return *world_; }
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity) { gravity_ = gravity; }
    const LayerMatrix& layers() const { return layers_; }
    void SetLayersIgnored(int a, int b, bool ignore);

private:
    // The entries in the maps' order, for the walks of every sync and step.
    struct WalkOrder {
        std::vector<ColliderEntry*> colliders;
        std::vector<BodyEntry*> bodies;
    };

    void SyncStructure();
    // Objects follow the transforms that changed since the last time; with `bounds`, so do their
    // bounds in Bullet.
    void SyncPoses(bool bounds);
    const WalkOrder& Walk();
    BodyEntry* FindBody(std::uint64_t key) const;
    BodyEntry* OwnerOf(const ColliderEntry& collider) const;
    std::vector<ColliderEntry*> PartsOf(const BodyEntry& body) const;
    void MarkCollidersBelow(const Rigidbody& rigidbody);
    void ReaddAll();

    LayerMatrix layers_;
    PairFilter filter_{layers_};
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::map<std::uint64_t, std::unique_ptr<ColliderEntry>> colliders_;
    std::map<std::uint64_t, std::unique_ptr<BodyEntry>> bodies_;
    WalkOrder walk_;
    bool walkStale_ = true;  // made again after an entry came or went
    ContactTracker contacts_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    bool structureDirty_ = false;
    bool refilter_ = false;            // the layer matrix changed: pairs are formed again
    bool boundsBehind_ = false;        // the last step moved bodies after Bullet took their bounds
    std::uint64_t posesSyncedAt_ = 0;  // the Transform clock at the last pose sync
};

}  // namespace engine
